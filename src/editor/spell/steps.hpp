/// The spell editor's screens, each a step that returns the step to go on
/// at, and the state they share for one run of the editor.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/spell/spell_rules.hpp"

namespace tarno::editor::spell {

enum class SpellStep {
  List = sites::kEditorSpell.first,  ///< the whole screen: header, legend, then the rows
  Page,       ///< the rows, then the command menu or the list's prompt
  Prompt,     ///< "どの呪文を変更しますか ?" and its three buttons
  MaxLevel,   ///< the school's highest spell level
  Menu,       ///< the command menu of the current spell
  Use,        ///< the use switch and the clear question
  LearnRate,  ///< command 5
  Memory,     ///< command 6
  Restrict,   ///< command 7
  School,     ///< command 8
  MpCost,     ///< command 9
  Move,       ///< command A
  Name,       ///< command 2
  Level,      ///< command 3
  EffectKind,        ///< command 4: the kind, then its chain
  PartyKinds,        ///< holy 1-5: the party target and the kind's dialogs
  MonsterKinds,      ///< holy 6-12: the monster target and the kind's dialogs
  IdentifyMonsters,  ///< holy 13: all monsters, then the duration
  Rates,             ///< holy 14 and 17, magic 18
  Light,             ///< holy 16
  Position,          ///< magic 17
  SpecialMovement,   ///< magic 16
  MagicTarget,       ///< magic 1-9: the monster target, then by kind
  Annihilate,        ///< magic 5
  MagicDeath,        ///< magic 6
  ChangeState,       ///< magic 7
  RemoveSpecials,    ///< magic 8
  MonsterArmour,     ///< magic 9
  PartyMagic,        ///< magic 10-13
  Miracle,           ///< kind 15 of either school
  Left,       ///< the driver's finish: the list's "0"
};
static_assert(sites::keepsTo(sites::kEditorSpell, SpellStep::List, SpellStep::Left),
              "the spell editor's steps keep to its site range");

/// One run's state, made afresh on every entry.
struct SpellEditorState {
  spell::School school = spell::School::Holy;
  Page page{1, kRowsPerPage};
  bool menuShown = false;  ///< the menu flag: the command menu is up
  int current = 0;         ///< the spell whose menu is open
  bool byKey = false;      ///< the key flag: the last menu, kind or chooser answer was a key
  int editChoice = 0;      ///< a number just chosen, for the caller to read at once
  int command = 0;         ///< the command chosen on the menu, 1-10
};

// --- panels.cpp: the prompt band and the right-hand panel
/// Empties the prompt band (rows 21-23); the text colour is 6 afterwards.
void clearPrompt(Context& ctx);
/// Empties the right-hand panel (columns 47-79 of rows 1-20).
void clearPanel(Context& ctx);
/// The school's effect kinds, 1-18, with the highest level on row 20; the
/// text colour is 6 afterwards.
void drawLegend(Context& ctx, spell::School school);
/// "最高", the level and "レベル" at (57, 20) in text colour 7.
void printHighestLevel(Context& ctx, int level);

// --- list_screen.cpp
SpellStep showList(Context& ctx, SpellEditorState& state);
SpellStep showPage(Context& ctx, SpellEditorState& state);
SpellStep listPrompt(Context& ctx, SpellEditorState& state);

// --- command_menu.cpp
SpellStep commandMenuStep(Context& ctx, SpellEditorState& state);
SpellStep useSwitch(Context& ctx, SpellEditorState& state);

// --- highest_level.cpp
SpellStep highestLevel(Context& ctx, SpellEditorState& state);

// --- field_editors.cpp
SpellStep learningRate(Context& ctx, SpellEditorState& state);
SpellStep memory(Context& ctx, SpellEditorState& state);
SpellStep restriction(Context& ctx, SpellEditorState& state);
SpellStep spellSchool(Context& ctx, SpellEditorState& state);
SpellStep pointCost(Context& ctx, SpellEditorState& state);

// --- name_level.cpp
SpellStep nameEditor(Context& ctx, SpellEditorState& state);
SpellStep levelEditor(Context& ctx, SpellEditorState& state);

// --- effect_choice.cpp, party_kinds.cpp, monster_kinds.cpp
SpellStep effectKindStep(Context& ctx, SpellEditorState& state);
SpellStep partyKinds(Context& ctx, SpellEditorState& state);
SpellStep monsterKinds(Context& ctx, SpellEditorState& state);
SpellStep identifyMonsters(Context& ctx, SpellEditorState& state);

// --- rates_light_position.cpp, special_movement.cpp
SpellStep rates(Context& ctx, SpellEditorState& state);
SpellStep light(Context& ctx, SpellEditorState& state);
SpellStep positionStep(Context& ctx, SpellEditorState& state);
SpellStep specialMovement(Context& ctx, SpellEditorState& state);

// --- magic_damage.cpp, annihilation.cpp, death_state_specials.cpp, armour_party_kinds.cpp
SpellStep magicTarget(Context& ctx, SpellEditorState& state);
SpellStep annihilation(Context& ctx, SpellEditorState& state);
SpellStep magicDeath(Context& ctx, SpellEditorState& state);
SpellStep changeState(Context& ctx, SpellEditorState& state);
SpellStep removeSpecials(Context& ctx, SpellEditorState& state);
SpellStep monsterArmour(Context& ctx, SpellEditorState& state);
SpellStep partyMagic(Context& ctx, SpellEditorState& state);

// --- miracles.cpp
SpellStep miracleParameters(Context& ctx, SpellEditorState& state);

// --- move.cpp
SpellStep moveSpellStep(Context& ctx, SpellEditorState& state);

}  // namespace tarno::editor::spell

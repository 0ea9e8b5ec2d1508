/// What the monsters' choice of actions keeps for the whole battle: the
/// round's, the group's and the member's values. Each is worked out at its
/// own step of the monster phase and keeps its last value until that step
/// comes again, so a later group or round may read what an earlier one left.
#pragma once

namespace tarno::battle {

struct TacticsValues {
  // Per round.
  int castableMembers = 0;  ///< party members who can still cast a spell
  bool classic = false;     ///< no monster row has an attack pattern or an intelligence
  int antiMagicCount = 0;   ///< group-wide silencing and spell-draining spells chosen this round

  // Per group.
  int attackWeight = 0;  ///< 0-6, the group's attack pattern
  int spellWeight = 0;
  int breathWeight = 0;
  int intelligence = 0;    ///< 1-9, 5 ordinary
  int weakestMember = 0;   ///< party slot an intelligence-9 group seeks out; 0 until one is found
  int lowestPartyHp = 0;   ///< lowest HP of a member still standing, by the last intelligence-9 group
  int rotatingSlot = 0;    ///< the slot the monsters take turns to strike

  // Per member.
  int targetHp = 0;      ///< HP of the member the monster has in view
  int frontTarget = 0;   ///< a slot of the whole party
  int backTarget = 0;    ///< a slot behind the front rank (unchanged without a back rank)
  int attackValue = 0;   ///< what the member's melee is worth this round
  int breathValue = 0;   ///< what its breath is worth
  float spellValue = 0;  ///< what its best spell is worth (a plan's)
  bool spellFound = false;  ///< a battle spell has been valued for the member this round
};

}  // namespace tarno::battle

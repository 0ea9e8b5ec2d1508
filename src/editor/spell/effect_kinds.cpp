/*
 * Turns keys and clicks into effect kinds, and a school with a kind into a refusal, a dialog chain
 * or a legend name. The functions share no state and draw nothing; the scenario's tables are only
 * read. The choice dialog first gets a kind from the input, then checks that it is not refused,
 * and only then looks up its chain. Kinds count from 1 in both schools, so a number has a meaning
 * only together with its school.
 */
#include "editor/spell/effect_kinds.hpp"

#include <array>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

namespace holy = data::spells::holy;
namespace magic = data::spells::magic;

constexpr int kBoxLeft = 387, kBoxTop = 18, kBoxBottom = 341;
constexpr int kRowHeight = 18;

// Ordered by kind, kind 1 first. An entry too few would still compile and leave a null pointer at
// the end.
constexpr std::array<const char*, kEffectKinds> kHolyKinds{
    "ＨＰの回復", "状態の回復", "味方のＡＣを下げる", "味方の能力値を増す(戦闘中)", "攻撃の命中率を増す(戦闘中)",
    "敵にダメージを与える(戦闘中)", "敵のＨＰを奪って回復(戦闘中)", "敵を麻痺させる(戦闘中)", "敵を死亡させる(戦闘中)",
    "敵の呪文能力を無くす(戦闘中)", "敵の呪文の残りを奪う(戦闘中)", "敵の呪文抵抗力を減す(戦闘中)", "モンスターの正体を知る",
    "街にテレポートで戻る", "奇跡を起こす", "迷宮内を明るくする", "罠の種類を判別する(非戦闘時)", "失ったレベルの回復(非戦闘時)"};
constexpr std::array<const char*, kEffectKinds> kMagicKinds{
    "火炎でダメージ与える(戦闘中)", "吹雪でダメージ与える(戦闘中)", "爆発・電撃でダメージ(戦闘中)", "能力値放射でダメージ(戦闘中)",
    "敵を確実に消滅させる(戦闘中)", "敵を死亡させる(戦闘中)", "敵の状態を変える(戦闘中)", "敵の特殊能力を無くす(戦闘中)",
    "敵のＡＣを増加させる(戦闘中)", "味方のＡＣを減少する(戦闘中)", "味方の能力値を増す(戦闘中)", "味方の武器の力を増す(戦闘中)",
    "敵の呪文から守る(戦闘中)", "テレポートする", "奇跡を起こす", "特殊な移動をする(非戦闘時)", "位置を確認する(非戦闘時)",
    "宝箱の罠を解除する(非戦闘時)"};

}  // namespace

std::optional<int> effectKindOfClick(int x, int y) {
  if (x < kBoxLeft || y < kBoxTop || y > kBoxBottom) return std::nullopt;
  // The bounds above keep the quotient within 1-18: y 18 gives 1, y 250 gives 13 and y 341 gives
  // 18.
  return y / kRowHeight;
}

std::optional<int> effectKindOfKey(std::string_view key) {
  const int n = ui::numberOfKey(key);
  if (n >= 1 && n <= kEffectKinds) return n;
  return std::nullopt;
}

bool effectKindRefused(const data::Tables& t, School school, int kind) {
  return school == School::Holy && kind == holy::kIdentifyMonsters && data::settings::monstersShowTrueNames(t);
}

// Expects a kind from 1 to 18. The range tests depend on their order, and the last return of each
// school takes whatever is left: holy 16 and magic 17.
EffectChain chainOf(School school, int kind) {
  if (school == School::Holy) {
    if (kind < holy::kDamage) return EffectChain::PartyTarget;
    if (kind == holy::kIdentifyMonsters) return EffectChain::Identify;
    if (kind < holy::kIdentifyMonsters) return EffectChain::MonsterTarget;
    if (kind == holy::kReturnToTown || kind == holy::kIdentifyTrap) return EffectChain::Rates;
    if (kind == holy::kMiracle) return EffectChain::Miracle;
    if (kind == holy::kRestoreLevel) return EffectChain::NoParameters;
    return EffectChain::Light;
  }
  if (kind < magic::kLowerPartyAc) return EffectChain::MagicTarget;
  if (kind < magic::kTeleport) return EffectChain::PartyMagic;
  if (kind == magic::kMiracle) return EffectChain::Miracle;
  if (kind == magic::kSpecialMove) return EffectChain::SpecialMovement;
  if (kind == magic::kTeleport) return EffectChain::NoParameters;
  if (kind == magic::kDisarmTrap) return EffectChain::Rates;
  return EffectChain::Position;
}

std::string effectKindName(School school, int kind) {
  // The table counts from 0, hence kind - 1; at() throws for a kind outside 1-18.
  return sjis::fromUtf8((school == School::Holy ? kHolyKinds : kMagicKinds).at(kind - 1));
}

}  // namespace tarno::editor::spell

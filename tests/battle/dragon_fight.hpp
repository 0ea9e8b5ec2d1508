// The fight the end-to-end tests of the party's spells play: three
// adventurers of 999 HP, acting first against a dragon north of the entry
// that never negotiates, and ベル, who knows holy spell 1 of level 1 with
// one cast; each test gives the spell its kind and name.
#pragma once

#include <string>

namespace tarno::battle::test {

inline const std::string kDragonFight =
    "--floors 1 --adventurers 3 --party 3 "
    "--set CharacterTable,0,4=999 --set CharacterTable,0,5=999 --set CharacterTable,1,4=999 "
    "--set CharacterTable,1,5=999 --set CharacterTable,2,4=999 --set CharacterTable,2,5=999 "
    "--set SystemSettings,1=0 --set SystemSettings,66=9100 --set SystemSettings,59=10100 --set SystemSettings,85=1 "
    "--event 1,1,2,0,10,0 --set MonsterTable,0,14=10000 --set MonsterNames,0,0=ドラゴン "
    "--set SpellTable,1,0=1001 --set SpellTable,1,1=1001 "
    "--set CharacterTable,1,24=1 --set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 "
    "--set CharacterCounters,1,4=0 --set CharacterCounters,1,5=0 ";

}  // namespace tarno::battle::test

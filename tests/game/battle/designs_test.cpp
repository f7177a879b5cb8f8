/*
 * Checks which ship designs can be loaded, and how the master list orders them. Both cases change
 * the resource index by hand, removing or replacing entries, and then see what the loaders make of
 * it.
 */
#include "game/battle/master_list.h"
#include "libs/resource/resource.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

TEST(Designs, ADesignIsAvailableOnlyWithAllItsPictures)
{
    const BattleStage stage;
    EXPECT_TRUE(load_ship(Species::Daz, ShipLoad::ForBattle));
    res_Remove("ship.daz.graphics.limpets.small");
    EXPECT_FALSE(load_ship(Species::Daz, ShipLoad::ForBattle));
    EXPECT_TRUE(load_ship(Species::Daz, ShipLoad::Summary));

    EXPECT_TRUE(load_ship(Species::Drone, ShipLoad::Summary));
    EXPECT_FALSE(load_ship(Species::Drone, ShipLoad::ForBattle));
    EXPECT_FALSE(load_ship(Species::None, ShipLoad::Summary));
    EXPECT_FALSE(load_ship(Species{29}, ShipLoad::Summary));
    process_resource_desc("ship.daz.code", "SHIP:28");
    EXPECT_FALSE(load_ship(Species::Daz, ShipLoad::Summary));
}

// Stands in for a ship loader: the text after the colon in a resource becomes the sort key, the
// one string filled in.
RaceDescPtr LoadWithSortKey(std::string_view sortKey)
{
    std::vector<StringTableEntry> entries(kSortKeyString + 1);
    entries.back().data = sortKey;
    auto desc = std::make_unique<RACE_DESC>();
    desc->info.race_strings = std::make_unique<StringTable>(std::move(entries));
    return desc;
}

TEST(Designs, TheMasterListIsSortedByKeyAndSkipsWhatIsMissing)
{
    InstallResTypeVectors("SORT_KEY", LoadWithSortKey);
    process_resource_desc("ship.videzi.code", "SORT_KEY:b");
    process_resource_desc("ship.zuz.code", "SORT_KEY:b");
    process_resource_desc("ship.verudeve.code", "SORT_KEY:Z");
    LoadMasterShipList();

    // Keys compare by character code, so "Z" comes before "b", and of the two equal keys Videzi
    // stays ahead of Zuz. Species without a code resource get no index at all, which differs from
    // index 0.
    EXPECT_EQ(FindMasterShipIndex(Species::Verudeve), 0);
    EXPECT_EQ(FindMasterShipIndex(Species::Videzi), 1);
    EXPECT_EQ(FindMasterShipIndex(Species::Zuz), 2);
    EXPECT_FALSE(FindMasterShipIndex(Species::Dared));
    EXPECT_FALSE(GetMasterShipFromIndex(3));
    FreeMasterShipList();
    UninitResourceSystem();
}

} // namespace
} // namespace ovn

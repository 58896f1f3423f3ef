/*
 * Checks the inventory content against the rules the code relies on, then checks that its state
 * survives from one run to the next. The content test loads the asset and the wallet template and
 * walks the records. The Launches tests start a runtime on a temporary folder, let the wallet load
 * the inventory, change it and read back the stored result. Launch builds the new runtime before
 * the old one is released, so a test calls Quit first when it wants a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Enum::InventoryUpgradeType;
using Vendrel::Inventory::Details;
using Vendrel::Inventory::InventoryDetail;

bool IsMelee(InventoryType type) {
    return type == InventoryType::Knife || type == InventoryType::Bat || type == InventoryType::ChainSaw;
}

TEST(InventoryContent, OneRecordPerItemTypeInOrderAndEveryWeaponUpgrades) {
    testing_support::GameRuntime t;
    std::string error;
    auto* asset = t.runtime.GetContent().AssetAs<InventoryDetail>("assets/InventoryDetail.json", &error);
    ASSERT_NE(asset, nullptr) << error;
    // This has to stop the test on failure, since the loop below indexes 30 records without a
    // further check.
    ASSERT_EQ(asset->ivList.size(), 30u);
    std::set<std::string> amountKeys;
    for (int i = 0; i < 30; ++i) {
        const Details& d = asset->ivList[std::size_t(i)];
        // A record's position equals the number of its type, so reordering the list or the enum
        // alone breaks this.
        EXPECT_EQ(int(d.type), i) << d.name;
        EXPECT_FALSE(d.name.empty()) << i;
        EXPECT_FALSE(d.weaponShortDetails.empty()) << d.name;
        EXPECT_TRUE(d.ivSprite) << d.name;
        // Amounts are stored under name plus amountTitle, so two records with the same joined text
        // would overwrite each other's stock. insert reports false for a repeat.
        EXPECT_TRUE(amountKeys.insert(d.name + d.amountTitle).second) << "two items share the amount of " << d.name;
        if (i > 25) continue;
        EXPECT_TRUE(d.isReuse) << d.name;
        std::set<InventoryUpgradeType> kinds;
        // A repeated kind is an error because getUpgrade returns the first match, which leaves a
        // second entry of that kind out of reach.
        for (const Details::Upgrade& u : d.upgradeList) EXPECT_TRUE(kinds.insert(u.type).second) << d.name;
        std::set<InventoryUpgradeType> wanted = {InventoryUpgradeType::Damage, InventoryUpgradeType::Range};
        if (!IsMelee(d.type)) wanted.insert(InventoryUpgradeType::ClipSize);
        // Comparing whole sets rejects extra kinds as well as missing ones: a melee weapon has
        // exactly Damage and Range, the others also ClipSize.
        EXPECT_EQ(kinds, wanted) << d.name;
    }
    for (InventoryType owned : {InventoryType::Knife, InventoryType::Bat, InventoryType::Pistol})
        EXPECT_TRUE(asset->getCurrentDetail(owned)->IsDefault) << int(owned);

    auto tmpl = t.runtime.GetContent().Template("templates/Generic.json", &error);
    ASSERT_TRUE(tmpl) << error;
    // The template refers to the very object AssetAs returned, not a copy, so a change made
    // through one is seen through the other.
    EXPECT_EQ(tmpl->GetComponent<Generic>()->ivDetail.Get(), asset);
}

// Runs of the game on one data folder, as launches of the app on one device.
struct Launches : ::testing::Test {
    // Declared before runtime, so it is destroyed after it and the folder still exists while the
    // runtime shuts down.
    testing_support::TempDir data;
    std::unique_ptr<engine::Runtime> runtime;
    // Belongs to the current runtime and dangles after Quit until the next Launch sets it again.
    Generic* generic = nullptr;

    // Starts the app: the wallet comes from its template and loads the inventory.
    InventoryDetail& Launch() {
        runtime = std::make_unique<engine::Runtime>(testing_support::TestRuntime::Options(
            testing_support::RegisterAllTypes, VENDREL_SOURCE_CONTENT_DIR, data.Path(), true));
        generic = Spawn();
        return *generic->ivDetail;
    }
    Generic* Spawn() {
        return engine::Instantiate(*runtime->GetContent().Template("templates/Generic.json"))->GetComponent<Generic>();
    }
    void Quit() { runtime.reset(); }
    engine::PrefStore& prefs() { return runtime->Prefs(); }
    Details& Item(InventoryDetail& iv, InventoryType type) { return *iv.getCurrentDetail(type); }
};

TEST_F(Launches, AmountsAndPurchasesSurviveARestart) {
    InventoryDetail& first = Launch();
    EXPECT_TRUE(Item(first, InventoryType::Pistol).purchased);
    EXPECT_FALSE(Item(first, InventoryType::SMG).picked);
    const int grenades = Item(first, InventoryType::Grenade).amount;
    Item(first, InventoryType::SMG).Purchased();
    first.PickItem(InventoryType::Grenade, 3);
    first.PickItem(InventoryType::Pistol, 24);
    // No test line calls Save, so the picked amounts reach the next launch only through what
    // shutting down writes.
    Quit();

    InventoryDetail& second = Launch();
    EXPECT_TRUE(Item(second, InventoryType::SMG).purchased);
    EXPECT_EQ(Item(second, InventoryType::SMG).amount, Item(second, InventoryType::SMG).pickAmount);
    EXPECT_EQ(Item(second, InventoryType::Grenade).amount, grenades + 3);
    // Never saved before, so the Pistol group's first save keeps no amount.
    EXPECT_EQ(Item(second, InventoryType::Pistol).amount, 0);
    EXPECT_TRUE(Item(second, InventoryType::Pistol).purchased);
}

TEST_F(Launches, LeavingTheForegroundSavesAtOnce) {
    InventoryDetail& iv = Launch();
    iv.PickItem(InventoryType::Health, 25);
    const int expected = int(Item(iv, InventoryType::Health).amount);
    const std::string key = Item(iv, InventoryType::Health).name + Item(iv, InventoryType::Health).amountTitle;
    runtime->ApplicationPause.Raise(false);  // coming back saves nothing
    EXPECT_FALSE(prefs().HasKey(key));
    runtime->ApplicationPause.Raise(true);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs().GetInt(key, -1), expected);
}

TEST_F(Launches, OnlyTheFirstWalletLoadsAndSaves) {
    InventoryDetail& iv = Launch();
    iv.PickItem(InventoryType::Grenade, 3);
    const int inMemory = Item(iv, InventoryType::Grenade).amount;
    const std::size_t pauseHandlers = runtime->ApplicationPause.Count();

    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The step
    // below gives the duplicate a frame to go away.
    engine::Ref<Generic> duplicate(Spawn());  // a scene holding another wallet was loaded
    runtime->Step(1.0 / 60.0);
    EXPECT_FALSE(duplicate);
    // A second load would have replaced the three unsaved grenades with the earlier amount.
    EXPECT_EQ(Item(iv, InventoryType::Grenade).amount, inMemory);  // not loaded again
    EXPECT_FALSE(prefs().HasKey("Grenade"));                             // nor saved by the duplicate
    EXPECT_EQ(runtime->ApplicationPause.Count(), pauseHandlers);

    runtime->DestroyImmediate(generic->gameObject());
    // "Grenade" is the purchase key: 0 means it was written as not bought, -1 would mean nothing
    // was saved. The handler count then drops by one, so no handler is left pointing at the
    // destroyed wallet.
    EXPECT_EQ(prefs().GetInt("Grenade", -1), 0);  // saved on the way out
    EXPECT_EQ(runtime->ApplicationPause.Count(), pauseHandlers - 1);
}

}  // namespace

// The weapon store of the main menu, played through its buttons: buying with
// cash and with completed videos, portions of consumables, upgrades, and what
// a restart or a kill right after a purchase leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/GameBox.h"
#include "game/meta/StoreItem.h"
#include "StoreSession.h"

namespace store_test {
namespace {

// Tab numbers as Launch takes them, in the order of the tab buttons: Pistols 0, Shotguns 1, Rifles
// 2, Snipers 3, Items 4.
constexpr int kShotguns = 1, kRifles = 2, kItems = 4;
const std::string kShotgunTab = "Canvas/Store/Shotguns Tab";

// The three amounts sit one below the price, exactly on it and well above it, so a comparison that
// is off by one fails here.
TEST_F(StoreSession, AWeaponIsBoughtWithEnoughCashAndRefusedWithOneTooFew) {
    struct Case {
        int cash;
        bool bought;
    };
    for (const Case c : {Case{1499, false}, Case{1500, true}, Case{4000, true}}) {
        // Launch reuses the fixture's data folder, so without the wipe the shotgun bought with
        // 1500 would already be owned in the 4000 case.
        Wipe();
        Launch(c.cash, kShotguns);
        ASSERT_EQ(Text(kShotgunTab + "/Name"), "Double Barrel");
        ASSERT_EQ(Text(kShotgunTab + "/Price/Value"), "1500");
        Tap(kShotgunTab + "/Buy");
        EXPECT_EQ(Active("Canvas/Store/No Cash"), !c.bought) << c.cash;
        EXPECT_EQ(Active("Store Models"), c.bought) << "the no-cash panel hides the preview";
        EXPECT_EQ(Item(InventoryType::Shotgun2).purchased, c.bought);
        EXPECT_EQ(Active(kShotgunTab + "/Owned"), c.bought);
        const int left = c.bought ? c.cash - 1500 : c.cash;
        EXPECT_EQ(Cash(), left);
        EXPECT_EQ(Prefs().GetInt("GameCash", -1), left);
        // -1 is the fallback for a missing key, so a refused purchase must leave no entry at all,
        // not even a stored 0.
        EXPECT_EQ(Prefs().GetInt("Shotgun2", -1), c.bought ? 1 : -1);
        EXPECT_EQ(Prefs().GetInt("Double BarrelBullets", -1), c.bought ? 4 : -1) << "one portion, stored with the debit";
        Quit();
    }
}

// The numbers chain: 1499 is one short of the price, the video lifts it to 1599, and the second
// try succeeds and leaves 1599 - 1500 = 99.
TEST_F(StoreSession, TheNoCashPanelPaysItsVideoTheMomentItEndsAndClosesASecondLater) {
    Launch(1499, kShotguns);
    Tap(kShotgunTab + "/Buy");
    ASSERT_TRUE(Active("Canvas/Store/No Cash"));
    EXPECT_EQ(Text("Canvas/Store/No Cash/Box/Details"), "Watch video to get 100 cash");
    Tap("Canvas/Store/No Cash/Box/Watch");
    Finish(engine::AdResult::Completed);
    EXPECT_EQ(Prefs().GetInt("GameCash", -1), 1599) << "credited at once, not half a second later";
    EXPECT_EQ(Text("Canvas/Store/Cash/Value"), "1599");
    // Finish has already run 2 frames, so these 61 make 63, or 1.05 s at 60 frames a second, just
    // past the panel's one second.
    Frames(61);
    EXPECT_FALSE(Active("Canvas/Store/No Cash"));
    EXPECT_TRUE(Active("Store Models"));
    Tap(kShotgunTab + "/Buy");
    EXPECT_TRUE(Item(InventoryType::Shotgun2).purchased);
    EXPECT_EQ(Cash(), 99);
}

TEST_F(StoreSession, AConsumableAddsOnePortionPerTapAndIsNeverOwned) {
    Launch(1000, kItems);
    Vendrel::Store::ItemGroupHandler& tab = Tab();
    ASSERT_EQ(tab.currentItem->myDetail->type, InventoryType::Grenade);
    // Starting from 3, each tap adds a portion of 2 (3, 5, 7) and takes 250 cash, so two taps
    // leave 500 of the 1000.
    Item(InventoryType::Grenade).amount = 3;
    Tap("Canvas/Store/Items Tab/Add");
    EXPECT_EQ(Text("Canvas/Store/Items Tab/Amount"), "05");
    Tap("Canvas/Store/Items Tab/Add");
    EXPECT_EQ(Text("Canvas/Store/Items Tab/Amount"), "07");
    EXPECT_EQ(Cash(), 500);
    // The item stays unowned however many portions are bought, and the stock and the wallet are
    // both stored without waiting for a quit.
    EXPECT_FALSE(Item(InventoryType::Grenade).purchased);
    EXPECT_EQ(Prefs().GetInt("GrenadeGrenades", -1), 7);
    EXPECT_EQ(Prefs().GetInt("GameCash", -1), 500);
}

TEST_F(StoreSession, AVideoWeaponNeedsItsCompletedVideosEvenAcrossARestart) {
    Launch(0, kRifles);
    Vendrel::Store::StoreItem* card = Tab().currentItem.Get();
    ASSERT_EQ(card->myDetail->type, InventoryType::SMG);
    const int needed = card->requiredWatchVideos;
    // With a single required video, the first completed one would already buy the weapon and
    // nothing would be left to carry over the restart.
    ASSERT_GE(needed, 2);
    const std::string label = "Canvas/Store/Rifles Tab/Watch Video/Label";
    EXPECT_EQ(Text(label), "Watch Video 0/" + std::to_string(needed));
    // Only a video watched to the end counts.
    Tap("Canvas/Store/Rifles Tab/Watch Video");
    // The skipped video comes first, so a label of 1 after the completed one proves that the skip
    // added nothing.
    Finish(engine::AdResult::Skipped);
    Tap("Canvas/Store/Rifles Tab/Watch Video");
    Finish(engine::AdResult::Completed);
    EXPECT_EQ(Text(label), "Watch Video 1/" + std::to_string(needed));
    EXPECT_FALSE(Item(InventoryType::SMG).purchased);
    Quit();

    // A cash of -1 leaves the stored wallet alone, and the folder is the same, so this launch
    // continues the earlier progress.
    Launch(-1, kRifles);
    EXPECT_EQ(Text(label), "Watch Video 1/" + std::to_string(needed));
    // Starts at 1 because one video was counted before the restart. Ownership is checked ahead of
    // each tap, so the weapon may arrive only with the last video.
    for (int i = 1; i < needed; ++i) {
        EXPECT_FALSE(Item(InventoryType::SMG).purchased) << i;
        Tap("Canvas/Store/Rifles Tab/Watch Video");
        Finish(engine::AdResult::Completed);
    }
    EXPECT_TRUE(Item(InventoryType::SMG).purchased);
    EXPECT_TRUE(Active("Canvas/Store/Rifles Tab/Owned"));
    EXPECT_FALSE(Active("Canvas/Store/Rifles Tab/Watch Video")) << "no counter once owned";
    EXPECT_EQ(Cash(), 0);
    Quit();
    Launch(-1, kRifles);
    EXPECT_TRUE(Item(InventoryType::SMG).purchased);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("SMGVideoPrice", -1), 0);
}

// 1499 pays for the first step and leaves 999, one short of the 1000 that the second step costs,
// so one launch covers both outcomes.
TEST_F(StoreSession, AnUpgradeCostsFiveHundredThenAThousandAndTooLittleCashSaysSo) {
    Launch(1499, 0);
    ASSERT_EQ(Tab().currentItem->myDetail->type, InventoryType::Knife);
    const std::string bar = "Canvas/Store/Pistols Tab/Upgrade 1";
    ASSERT_EQ(Text(bar + "/Title"), "Damage");
    Tap(bar + "/Button");
    ASSERT_TRUE(Active("Canvas/GameBox"));
    EXPECT_EQ(Text("Canvas/GameBox/Panel/Top Bar/Text"), "upgrade item");
    Tap("Canvas/GameBox/Panel/Positive");
    EXPECT_FALSE(Active("Canvas/GameBox"));
    EXPECT_EQ(Prefs().GetInt("KnifeDamage", -1), 1);
    EXPECT_EQ(Cash(), 999);
    EXPECT_EQ(Prefs().GetInt("GameCash", -1), 999);

    // The refused upgrade keeps the dialog open with a new text, while the level and the cash stay
    // as they were; only the negative button closes it.
    Tap(bar + "/Button");
    Tap("Canvas/GameBox/Panel/Positive");
    EXPECT_TRUE(Active("Canvas/GameBox"));
    EXPECT_EQ(Text("Canvas/GameBox/Panel/Detail"),
              "You have not enough cash . watch video to upgrade  your cash =999  and upgrade price is :1000");
    EXPECT_EQ(Prefs().GetInt("KnifeDamage", -1), 1);
    EXPECT_EQ(Cash(), 999);
    Tap("Canvas/GameBox/Panel/Negative");
    EXPECT_FALSE(Active("Canvas/GameBox"));
}

TEST_F(StoreSession, CardsWrapBothWaysAndTheFirstVisitIsRecorded) {
    Launch(100, kShotguns);
    EXPECT_EQ(Prefs().GetInt("FirstTime", -1), 0);
    Vendrel::Store::ItemGroupHandler& tab = Tab();
    const int count = int(tab.Items.size());
    // With a single card the front and the back would be the same, and wrapping could not be told
    // from standing still.
    ASSERT_GT(count, 1);
    // Prev on the first card lands on the last, and Next from there returns to the first.
    Tap(kShotgunTab + "/Prev");
    EXPECT_EQ(tab.currentItem.Get(), tab.Items.back().Get());
    Tap(kShotgunTab + "/Next");
    EXPECT_EQ(tab.currentItem.Get(), tab.Items.front().Get());
    EXPECT_TRUE(Active("Store Models/Shotgun2"));
}

// Every item's model turns about a point in the middle of the window the
// store leaves open on the right, so no part of it is cut by the panels.
TEST_F(StoreSession, EveryPreviewModelTurnsInTheMiddleOfThePreviewWindow) {
    Launch(100);
    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // lambda that returns one. A missing panel gives an empty rectangle.
    auto rect = [&](const std::string& name) {
        engine::GameObject* o = Find("Canvas/Store/Backdrop " + name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
    };
    const engine::UiRect left = rect("Left"), right = rect("Right"), top = rect("Top"), bottom = rect("Bottom");
    // The window runs from the right edge of the left panel to the left edge of the right one, and
    // from the lower edge of the top panel to the start of the bottom one, with y growing
    // downwards. The size checks below also keep the later divisions away from zero.
    const float x0 = left.x + left.width, x1 = right.x, y0 = top.y + top.height, y1 = bottom.y;
    ASSERT_GT(x1 - x0, 100.0f);
    ASSERT_GT(y1 - y0, 100.0f);
    engine::GameObject* models = Find("Store Models");
    ASSERT_NE(models, nullptr);
    const char* tabs[] = {"Pistols", "Shotguns", "Rifles", "Snipers", "Items"};
    for (int tab = 0; tab < 5; ++tab) {
        Tap("Canvas/Store/Tab " + std::string(tabs[tab]));
        for (size_t card = 0; card < Tab().Items.size(); ++card) {
            engine::GameObject* shown = nullptr;
            for (int i = 0; i < models->transform()->ChildCount(); ++i) {
                engine::GameObject* child = models->transform()->GetChild(i)->gameObject();
                // The preview light shares the parent with the models and must not be taken for
                // one.
                if (child->ActiveSelf() && child->Name() != "Preview Light") shown = child;
            }
            ASSERT_NE(shown, nullptr) << tabs[tab] << " card " << card;
            const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(shown->transform()->Position());
            // Position as a fraction of the window, where 0.5 is the centre. With x0 = 400 and x1
            // = 1000, a point at x = 700 gives u = 0.5; the accepted band is the middle half on
            // both axes.
            const float u = (p.x - x0) / (x1 - x0), v = (p.y - y0) / (y1 - y0);
            EXPECT_TRUE(u > 0.25f && u < 0.75f && v > 0.25f && v < 0.75f)
                << shown->Name() << " turns at (" << u << ", " << v << ") of the window";
            // Next on the last card wraps round, so the loop shows each card of the tab once and
            // ends on the card it began with.
            Tap("Canvas/Store/" + std::string(tabs[tab]) + " Tab/Next");
        }
    }
}

// The purchase and its debit are one commit: a kill right after keeps both.
TEST_F(StoreSession, KilledRightAfterAPurchaseTheNextLaunchHasTheDebitAndTheItem) {
    // Forks before anything is launched, so the child's runtime never exists in the parent. Both
    // processes share the data folder path, which the fixture made earlier.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // SIGKILL runs no destructors, so the child gets no orderly quit that could store the purchase
    // late, and it does not delete the shared folder either.
    if (child == 0) {
        Launch(2000, kShotguns);
        Tap(kShotgunTab + "/Buy");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child reached its own kill and did not end earlier in some other way,
    // which would make the checks below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    Launch(-1, kShotguns);
    EXPECT_EQ(Cash(), 500);
    EXPECT_TRUE(Item(InventoryType::Shotgun2).purchased);
    EXPECT_FLOAT_EQ(Item(InventoryType::Shotgun2).amount, 4.0f);
    EXPECT_TRUE(Active(kShotgunTab + "/Owned"));
}

}  // namespace
}  // namespace store_test

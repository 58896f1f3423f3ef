/*
 * Fills a type registry with the game's classes and, as a separate job, changes which mission the
 * game data holds as selected. Registration is one flat run of calls on the registry passed in, a
 * class and a string key at a time, and the function keeps nothing for itself. Mission selection
 * reaches the GameData asset through the runtime's content and either picks a mission stored there
 * or builds one from the current selection. The two functions share no variable; what links them
 * is GameData, whose type is the first entry of the list and whose asset the second function
 * edits.
 */
#include "game/GameTypes.h"

#include "engine/core/Runtime.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Consent.h"
#include "game/ads/CustomAd.h"
#include "game/ads/DialogBox.h"
#include "game/ads/GameBox.h"
#include "game/ads/PolicyUI.h"
#include "game/ai/AttackSMB.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BasicHitPoint.h"
#include "game/ai/BossBullet.h"
#include "game/ai/BossHitPoint.h"
#include "game/ai/BossManager.h"
#include "game/ai/TestRagdol.h"
#include "game/ai/WolfController.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/ai/ZombiesManger.h"
#include "game/autopilot/Loadouts.h"
#include "game/data/GameData.h"
#include "game/data/Generic.h"
#include "game/data/SaveNotice.h"
#include "game/data/XPs.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/CollisionDetector.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/InventorySelected.h"
#include "game/inventory/InventoryUpgrade.h"
#include "game/inventory/MissionClaimInventory.h"
#include "game/inventory/MissionUpgradeInventory.h"
#include "game/inventory/PlayerInventoryAction.h"
#include "game/menu/NoCashPanel.h"
#include "game/meta/InstantPurchase.h"
#include "game/meta/InstantPurchaseItem.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/LootsItem.h"
#include "game/meta/LootsStore.h"
#include "game/meta/ItemGroupHandler.h"
#include "game/meta/ItemModels.h"
#include "game/meta/StoreItem.h"
#include "game/missions/CollisionDetector.h"
#include "game/missions/ExplosiveItem.h"
#include "game/missions/ExtraPickUp.h"
#include "game/missions/PickUpItem.h"
#include "game/player/ConsumableUse.h"
#include "game/inventory/InventorySystem.h"
#include "game/menu/Loading.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MissionDetail.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/StateTweens.h"
#include "game/menu/TweenerUI.h"
#include "game/menu/TypeWritingEffect.h"
#include "game/menu/UIBaseRotation.h"
#include "game/meta/AchievementItem.h"
#include "game/meta/CheckDailyBonuns.h"
#include "game/meta/DailyBonusController.h"
#include "game/meta/DailyBonusReward.h"
#include "game/meta/DailyBonusUiController.h"
#include "game/meta/DailySpinManager.h"
#include "game/meta/DailySpinUIController.h"
#include "game/meta/AchievementsData.h"
#include "game/meta/AchievementsManager.h"
#include "game/meta/AchievementsUI.h"
#include "game/meta/GameStats.h"
#include "game/meta/ItemStats.h"
#include "game/missions/CustomInputHandler.h"
#include "game/missions/GameController.h"
#include "game/missions/GameFailed.h"
#include "game/missions/HudInput.h"
#include "game/missions/MissionCompleted.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/MissionTutorial.h"
#include "game/missions/Paused.h"
#include "game/missions/PoolingManager.h"
#include "game/missions/ScreenFader.h"
#include "game/missions/ShadowEnemy.h"
#include "game/missions/SoundController.h"
#include "game/missions/TouchHandler.h"
#include "game/missions/UIController.h"
#include "game/missions/UnlockMessage.h"
#include "game/missions/WeaponPurchaseTutorial.h"
#include "game/player/LadderVolume.h"
#include "game/player/TriggerClip.h"
#include "game/player/camerarotate.h"
#include "game/player/grenadepickup.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/Lightflicker.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/baseballbat.h"
#include "game/weapons/blaster.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/explosionForce.h"
#include "game/weapons/flashlight.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/grenade.h"
#include "game/weapons/knife.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/minigun.h"
#include "game/weapons/pulser.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/revolver.h"
#include "game/weapons/rocket.h"
#include "game/weapons/shield.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/slugger.h"
#include "game/weapons/sniper.h"
#include "game/weapons/meleearm.h"
#include "game/weapons/throwgrenade.h"
#include "game/weapons/triggerdamage.h"

namespace Vendrel {

// The class is the template argument and the string is the key content asks for. The compiler does
// not compare the two, so a wrong string builds and shows only once content is read. Renaming a
// class is free while its string stays; changing a string means changing the content that carries
// it. A new type needs its header among the includes and a line here.
void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Register<GameData>("GameData");
    // The key is the bare class name; the Autopilot qualifier only serves to find the class in
    // C++. The other namespaced entries follow the same pattern, with Inventory::CollisionDetector
    // as the exception.
    types.Register<Autopilot::Loadouts>("Loadouts");
    types.Register<Generic>("Generic");
    types.Register<XPs>("XPs");
    types.Register<SaveNotice>("SaveNotice");
    // Dropping the namespace puts these classes into one flat set of keys. Before adding a class,
    // check that its short name is not in use further down, as is the case with CollisionDetector.
    types.Register<Inventory::InventoryDetail>("InventoryDetail");
    types.Register<Inventory::InventorySystem>("InventorySystem");
    types.Register<Inventory::InventoryItem>("InventoryItem");
    types.Register<Inventory::InventorySelected>("InventorySelected");
    types.Register<Inventory::InventoryUpgrade>("InventoryUpgrade");
    types.Register<Inventory::MissionClaimInventory>("MissionClaimInventory");
    types.Register<Inventory::MissionUpgradeInventory>("MissionUpgradeInventory");
    types.Register<Inventory::PlayerInventoryAction>("PlayerInventoryAction");
    // The four loot and purchase classes from here on have headers under game/meta yet belong to
    // Inventory, so take the qualifier from the declaration and not from the folder.
    types.Register<Inventory::LootsStore>("LootsStore");
    types.Register<Inventory::LootsItem>("LootsItem");
    types.Register<Inventory::InstantPurchase>("InstantPurchase");
    types.Register<Inventory::InstantPurchaseItem>("InstantPurchaseItem");
    // The weapon store and its no-cash panel.
    types.Register<Store::InventoryStore>("InventoryStore");
    // These also come from game/meta, but from the Store namespace.
    types.Register<Store::ItemGroupHandler>("ItemGroupHandler");
    types.Register<Store::StoreItem>("StoreItem");
    types.Register<Store::ItemModels>("ItemModels");
    types.Register<NoCashPanel>("NoCashPanel");
    types.Register<MainMenuController>("MainMenuController");
    // The key covers the outer class alone. The nested Mission record, which SelectMission copies,
    // has no entry of its own here.
    types.Register<MissionDetail>("MissionDetail");
    types.Register<MissionSelection>("MissionSelection");
    types.Register<TweenerUI>("TweenerUI");
    types.Register<StateTweens>("StateTweens");
    types.Register<TypeWritingEffect>("TypeWritingEffect");
    types.Register<UIBaseRotation>("UIBaseRotation");
    types.Register<SoundController>("SoundController");
    // The mission run.
    types.Register<GameController>("GameController");
    types.Register<HudInput>("HudInput");
    // The Missions qualifier is needed for this class only; its neighbours from the same folder,
    // such as GameController, sit directly in Vendrel.
    types.Register<Missions::MissionHandler>("MissionHandler");
    types.Register<ShadowEnemy>("ShadowEnemy");
    types.Register<UIController>("UIController");
    types.Register<Paused>("Paused");
    types.Register<MissionCompleted>("MissionCompleted");
    types.Register<GameFailed>("GameFailed");
    types.Register<UnlockMessage>("UnlockMessage");
    types.Register<ScreenFader>("ScreenFader");
    types.Register<MissionTutorial>("MissionTutorial");
    types.Register<WeaponPurchaseTutorial>("WeaponPurchaseTutorial");
    types.Register<PoolingManager>("PoolingManager");
    types.Register<TouchHandler>("TouchHandler");
    types.Register<CustomInputHandler>("CustomInputHandler");
    // Declared in Inventory although its header is in game/missions.
    types.Register<Inventory::PickUpItem>("PickUpItem");
    types.Register<ExtraPickUp>("ExtraPickUp");
    types.Register<ExplosiveItem>("ExplosiveItem");
    // Without a qualifier the name resolves to Vendrel::CollisionDetector, because this function
    // is itself inside Vendrel. That class holds the short key, so the Inventory one needs a
    // longer key. Swapping the two strings would still compile and would give content the other
    // class.
    types.Register<CollisionDetector>("CollisionDetector");
    // The player's crate trigger; same class name as the kill-zone one, other namespace.
    types.Register<Inventory::CollisionDetector>("Inventory.CollisionDetector");
    // The player, the enemies and the services the run calls (their behaviour comes later).
    types.Register<playercontroller>("playercontroller");
    types.Register<LadderVolume>("LadderVolume");
    types.Register<weaponselector>("weaponselector");
    types.Register<Player::ConsumableUse>("ConsumableUse");
    types.Register<TriggerClip>("TriggerClip");
    types.Register<grenadepickup>("grenadepickup");
    types.Register<playerrotate>("playerrotate");
    types.Register<camerarotate>("camerarotate");
    // Keys copy the spelling of the class letter for letter, capitals included: raycastfire is all
    // lower case, genericShooter is mixed. Tidying the case of a string here would break the match
    // with content.
    types.Register<raycastfire>("raycastfire");
    types.Register<genericShooter>("genericShooter");
    types.Register<baseballbat>("baseballbat");
    types.Register<machinegun>("machinegun");
    types.Register<minigun>("minigun");
    types.Register<shotgun>("shotgun");
    types.Register<blaster>("blaster");
    types.Register<sniper>("sniper");
    types.Register<revolver>("revolver");
    types.Register<Thumper>("Thumper");
    types.Register<akimboShooter>("akimboShooter");
    types.Register<slugger>("slugger");
    types.Register<pulser>("pulser");
    types.Register<RPG>("RPG");
    types.Register<shield>("shield");
    types.Register<knife>("knife");
    types.Register<flashlight>("flashlight");
    types.Register<chainsaw>("chainsaw");
    types.Register<triggerdamage>("triggerdamage");
    types.Register<throwgrenade>("throwgrenade");
    types.Register<meleearm>("meleearm");
    types.Register<grenade>("grenade");
    types.Register<rocket>("rocket");
    types.Register<explosionForce>("explosionForce");
    types.Register<Lightflicker>("Lightflicker");
    types.Register<AI::ZombiesManger>("ZombiesManger");
    types.Register<AI::ZombieHitPoint>("ZombieHitPoint");
    types.Register<AI::AttackSMB>("AttackSMB");
    types.Register<AI::BossManager>("BossManager");
    types.Register<AI::BossHitPoint>("BossHitPoint");
    types.Register<AI::BossBullet>("BossBullet");
    types.Register<AI::BasicAI>("BasicAI");
    types.Register<AI::BasicHitPoint>("BasicHitPoint");
    // TestRagdol and WolfController are included from game/ai like the entries above, but are
    // declared outside the AI namespace.
    types.Register<TestRagdol>("TestRagdol");
    types.Register<WolfController>("WolfController");
    // The string selects the class, while the names of its fields come from AdsManager::Reflect.
    // Content for the manager depends on both.
    types.Register<AdsManager>("AdsManager");
    types.Register<Consent>("Consent");
    types.Register<CustomAd>("CustomAd");
    // Here the name means the class. Inside AdsManager a data member of the same name hides it,
    // which is why that code writes Vendrel::DialogBox.
    types.Register<DialogBox>("DialogBox");
    types.Register<GameBox>("GameBox");
    types.Register<PolicyUI>("PolicyUI");
    types.Register<Loading>("Loading");
    types.Register<CheckDailyBonuns>("CheckDailyBonuns");
    types.Register<DailyBonusUiController>("DailyBonusUiController");
    types.Register<DailyBonusReward>("DailyBonusReward");
    types.Register<DailyBonusController>("DailyBonusController");
    types.Register<DailySpinManager>("DailySpinManager");
    types.Register<DailySpinUIController>("DailySpinUIController");
    types.Register<Achievements::AchievementsManager>("AchievementsManager");
    types.Register<Achievements::AchievementsData>("AchievementsData");
    types.Register<Achievements::AchievementsUI>("AchievementsUI");
    types.Register<Achievements::AchievementItem>("AchievementItem");
    types.Register<Statistics::GameStats>("GameStats");
    types.Register<Statistics::ItemStats>("ItemStats");
}

}  // namespace Vendrel

namespace Vendrel {

// Accepts any number without a range check: a number the game data knows gives that stored
// mission, any other gives a made-up one based on the present selection.
void SelectMission(engine::Runtime& runtime, int number) {
    // If the asset cannot be had as GameData the pointer is null and the call ends with no change
    // and no message.
    if (auto* data = runtime.GetContent().AssetAs<GameData>("assets/GameData.json")) {
        if (const MissionDetail::Mission* career = data->FindMission(number)) {
            // A known mission is passed on whole, so its own title and settings apply and nothing
            // is patched.
            data->SelectedMission(*career);
            return;
        }
        // Held by value, so the edits below touch a local copy and take effect only through the
        // setter at the end. Whatever is not overwritten carries over from the mission selected
        // before, which means the result for an unknown number depends on that earlier choice.
        MissionDetail::Mission mission = data->SelectedMission();
        mission.No = number;
        // For an unknown 42 the copy gets No 42 and the title "Mission 42"; the old title would
        // otherwise stay beside the new number.
        mission.Title = "Mission " + std::to_string(number);
        data->SelectedMission(mission);
    }
}

}  // namespace Vendrel

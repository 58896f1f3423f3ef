/*
 * Exercises playercontroller in a running mission: falls, damage, shield, death and revive, health
 * display, hit direction markers, crouching, running, auto-fire, view shake, scripted walks and
 * ladders. SetUp wires the widgets and the camera by hand, and Play starts the run, returns the
 * player to the origin and waits for the ground. Tests attach further components before Play and
 * then act through the public fields, the shared PlayerSettings or simulated keys. Results mostly
 * need a frame, since the controller works on its state in its update. Hitpoints are ten times the
 * health shown, so a full 1000 reads as 100.
 */
#include <string>

#include "../missions/MissionScene.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/TriangleSoup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/LadderVolume.h"
#include "game/player/playerrotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/raycastfire.h"

namespace {

using DamageType = playercontroller::DamageType;

// A layer of its own lets the crouch tests build ceilings that the player's mask covers while the
// floor, on layer 0, stays outside it.
constexpr int kCeilingLayer = 8;

// The mission scene's player on a floor, with capsule, camera, widgets and two
// direction markers (right and left of straight ahead).
class Player : public missions_test::MissionScene {
public:
    engine::CharacterMover* mover = nullptr;
    engine::GameObject* shieldGroup = nullptr;
    engine::GameObject* rightMarker = nullptr;
    engine::GameObject* leftMarker = nullptr;

    void SetUp() override {
        MissionScene::SetUp();
        // The box is one unit thick and centred at -0.5, so the walking surface lies at y 0.
        Box(root, {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
        mover = playerObject->AddComponent<engine::CharacterMover>();
        // Raising the centre by half the standing height of 2 puts the feet at the object's
        // position.
        mover->Center({0.0f, 1.0f, 0.0f});
        auto* camera = Child(playerObject, "Camera");
        camera->transform()->LocalPosition({0.0f, 1.75f, 0.0f});
        camera->AddComponent<raycastfire>();  // the auto-fire ray is as long as its range
        player->mycamera = camera->transform();
        player->healthtext = Child(root, "Health")->AddComponent<engine::Text>();
        player->healthFillerImage = Child(root, "HealthBar")->AddComponent<engine::Image>();
        shieldGroup = Child(root, "Shield");
        // The group starts hidden, so its being visible later shows that SetPlayerShield opened
        // it.
        shieldGroup->SetActive(false);
        player->shieldtext = Child(shieldGroup, "Points")->AddComponent<engine::Text>();
        player->shieldFillerImage = Child(shieldGroup, "Bar")->AddComponent<engine::Image>();
        player->painflashtexture = Child(root, "PainFlash")->AddComponent<engine::Image>();
        // A round value that makes the expected fall damage easy to work out: air time * 10 * 2.
        player->falldamage = 10.0f;
        player->mask = 1 << kCeilingLayer;
        // The two ranges meet at 0 degrees, straight ahead, which the strict comparison leaves to
        // neither marker.
        rightMarker = Marker("right", 0.0f, 90.0f);
        leftMarker = Marker("left", -90.0f, 0.0f);
    }

    // Starts the run and lets the capsule settle on the floor.
    void Play() {
        AddMission({{1}});
        Begin();
        // The run puts the player on the first wave's place; the cases here expect the origin.
        playerObject->transform()->SetPositionAndRotation(engine::Vec3(0.0f), engine::Identity());
        // Half a second of falling and settling gives later air times a clean start on the ground.
        Seconds(0.5);
        ASSERT_TRUE(mover->IsGrounded());
    }

    engine::GameObject* Box(engine::GameObject* parent, engine::Vec3 position, engine::Vec3 size, int layer = 0) {
        auto* box = Child(parent, "Box");
        box->Layer(layer);
        box->transform()->Position(position);
        box->AddComponent<engine::BoxCollider>()->Size(size);
        return box;
    }

    // The angles are taken as minimum then maximum but stored the other way round, in the order of
    // the indicator's fields.
    engine::GameObject* Marker(const std::string& name, float minAngle, float maxAngle) {
        auto* image = Child(root, name);
        image->SetActive(false);
        player->enemyIndicators.push_back({name, maxAngle, minAngle, image});
        return image;
    }

    Vendrel::GameController::PlayerSettings& Settings() { return *gc->playerSettings; }
    engine::InputSystem& Input() { return t.runtime.Get<engine::InputSystem>(); }
};

// A fall costs its air time in seconds * falldamage * 2, so one second would cost 20 hitpoints. Up
// to falltreshold it costs nothing.
TEST_F(Player, LandingHurtsOnlyAfterMoreThanTheThresholdInTheAir) {
    struct Case {
        float height;  // with gravity 1 (the landing speed of the last drop carries over)
        bool hurts;
    };
    // Weak gravity stretches the falls, so the two heights land clearly on either side of the
    // threshold.
    player->gravity = 1.0f;
    Play();
    for (const Case c : {Case{1.0f, false}, Case{8.0f, true}}) {
        SCOPED_TRACE(c.height);
        player->hitpoints = 1000.0f;
        playerObject->transform()->Position({0.0f, c.height, 0.0f});
        t.Frames(1);
        ASSERT_FALSE(mover->IsGrounded());
        // The frame that lifted the player off the ground ran before RunUntil began counting, so
        // it is added here.
        const float airTime = 1.0f / 60.0f + RunUntil([&] { return mover->IsGrounded(); });
        // Confirms that the height gives the air time the case was meant for, so a changed
        // threshold fails here rather than in the damage check.
        ASSERT_EQ(airTime > player->falltreshold, c.hurts) << airTime;
        EXPECT_NEAR(1000.0f - player->hitpoints, c.hurts ? airTime * player->falldamage * 2.0f : 0.0f, 0.5f);
    }
}

// A hit of 100 costs 100 hitpoints when Normal, nothing in MagicMode and 200 in Danger.
TEST_F(Player, DamageTypeDecidesWhatAHitCosts) {
    struct Case {
        DamageType type;
        float left;
    };
    Play();
    for (const Case c :
         {Case{DamageType::Normal, 900.0f}, Case{DamageType::MagicMode, 1000.0f}, Case{DamageType::Danger, 800.0f}}) {
        SCOPED_TRACE(int(c.type));
        player->hitpoints = 1000.0f;
        // The flash is made transparent first, so the full alpha below must come from this case's
        // hit.
        player->painflashtexture->Color({1.0f, 1.0f, 1.0f, 0.0f});
        player->damageType = c.type;
        // This overload takes the place the hit came from: 5 to the right and 10 ahead is about
        // 26.6 degrees, inside the right marker's range.
        player->Damage(100.0f, engine::Vec3(5.0f, 0.0f, 10.0f));
        EXPECT_FLOAT_EQ(player->hitpoints, c.left);
        // Even a hit that costs nothing flashes and shows where it came from.
        EXPECT_FLOAT_EQ(player->painflashtexture->Color().a, 1.0f);
        EXPECT_TRUE(rightMarker->ActiveSelf());
    }
}

// A hit of 200 takes 20 points, so 50 leaves 30, and Danger does not double it. A shield of 10
// goes to -10 and hides its group, yet the missing 10 points are not taken from the hitpoints.
TEST_F(Player, TheShieldTakesATenthOfAHitAndNeverPassesDamageOn) {
    struct Case {
        float shield;
        DamageType type;
        const char* text;
        bool groupShown;
    };
    Play();
    for (const Case c : {Case{50.0f, DamageType::Normal, "30", true}, Case{50.0f, DamageType::Danger, "30", true},
                         Case{10.0f, DamageType::Normal, "-10", false}}) {
        SCOPED_TRACE(c.shield);
        player->damageType = c.type;
        player->SetPlayerShield(c.shield);
        EXPECT_TRUE(shieldGroup->ActiveSelf());
        player->Damage(200.0f, false);
        EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f);
        EXPECT_EQ(player->shieldtext->Value(), c.text);
        EXPECT_EQ(shieldGroup->ActiveSelf(), c.groupShown);
        // ShieldDamage takes its amount whole, not a tenth. It drives the shield below zero, and
        // the next SetPlayerShield starts from its own amount rather than adding to the negative
        // rest.
        if (c.groupShown) player->ShieldDamage(100.0f);  // used up before the next case
    }
    player->SetPlayerShield(20.0f);
    player->SetPlayerShield(20.0f);  // tops up
    player->ShieldDamage(10.0f);
    EXPECT_EQ(player->shieldtext->Value(), "30");
    // The bar is measured against the total handed out since the shield was empty: 20 + 20 = 40,
    // and 30 / 40 = 0.75.
    EXPECT_FLOAT_EQ(player->shieldFillerImage->FillAmount(), 0.75f);
}

TEST_F(Player, FirstDeathOffersTheReviveFrozenAndTheSecondEndsTheRun) {
    Play();
    player->Damage(1000.0f, false);
    t.Frames(1);
    EXPECT_FALSE(player->IsAlive);
    EXPECT_TRUE(ui->watchVideoPanel->ActiveSelf());
    // Time stands still while the offer is open, and the run has not ended yet.
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(gc->IsEnd);

    // The display's revive after a completed video.
    player->isVideoPOP = true;
    // With isVideoPOP set, the next death counts as one whose offer has been used, which sends it
    // straight to the end of the run.
    player->IsAlive = true;
    player->hitpoints = 1000.0f;
    ui->watchVideoPanel->SetActive(false);
    // Time has to run again, because the death froze it and nothing else in this sequence releases
    // it.
    engine::GetTime().TimeScale(1.0f);
    t.Frames(1);

    player->Damage(1200.0f, false);
    t.Frames(1);
    EXPECT_FALSE(player->IsAlive);
    EXPECT_FALSE(ui->watchVideoPanel->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(gc->IsEnd);
    EXPECT_FLOAT_EQ(player->hitpoints, -200.0f);  // not clamped
}

// SetHealth counts in displayed health, so 20 adds 200 hitpoints. At 900 that leads past full to
// 1100, while a player at 1000 or above gets nothing.
TEST_F(Player, SetHealthAddsTenthsWithoutClampUnlessFull) {
    struct Case {
        float before, after;
    };
    Play();
    for (const Case c : {Case{900.0f, 1100.0f}, Case{1000.0f, 1000.0f}, Case{1050.0f, 1050.0f}}) {
        player->hitpoints = c.before;
        player->SetHealth(20.0f);
        EXPECT_FLOAT_EQ(player->hitpoints, c.after) << c.before;
        EXPECT_FLOAT_EQ(player->getHealth(), c.after / 10.0f);
    }
}

// Dividing by ten makes 125 into 12.5, shown as 12, and 135 into 13.5, shown as 14. The text stays
// within 0 and 100 even when the hitpoints do not.
TEST_F(Player, HealthTextClampsAndRoundsHalvesToEven) {
    struct Case {
        float hitpoints;
        const char* text;
    };
    Play();
    for (const Case c :
         {Case{125.0f, "12"}, Case{135.0f, "14"}, Case{570.0f, "57"}, Case{1100.0f, "100"}, Case{-50.0f, "0"}}) {
        player->hitpoints = c.hitpoints;
        // The text is refreshed by the frame, not by the assignment to hitpoints.
        t.Frames(1);
        EXPECT_EQ(player->healthtext->Value(), c.text) << c.hitpoints;
    }
}

TEST_F(Player, DirectionMarkersMatchOnlyStrictlyInsideTheirAngles) {
    struct Case {
        engine::Vec3 source;
        engine::GameObject* shown;
    };
    Play();
    for (const Case c : {Case{{0.0f, 0.0f, 10.0f}, nullptr}, Case{{5.0f, 0.0f, 10.0f}, rightMarker},
                         Case{{-5.0f, 0.0f, 10.0f}, leftMarker}}) {
        SCOPED_TRACE(c.source.x);
        // Both markers are cleared because one shown by the previous case would still be up.
        rightMarker->SetActive(false);
        leftMarker->SetActive(false);
        player->ShowIndicator(c.source);
        EXPECT_EQ(rightMarker->ActiveSelf(), c.shown == rightMarker);
        EXPECT_EQ(leftMarker->ActiveSelf(), c.shown == leftMarker);
    }
    // The last source was 5 to the left and 10 ahead, and atan(-5 / 10) is -26.565 degrees, so
    // left is negative.
    EXPECT_NEAR(player->TargetAngle(), -26.565f, 1e-3f);
    // A marker goes away by itself after a while, and 3.1 seconds must be enough for that.
    Seconds(3.1);
    EXPECT_FALSE(leftMarker->ActiveSelf());
}

// Standing height is 2 and crouched height 1. A ceiling at 2.05 nearly touches the head and blocks
// the change, while one at 3 allows it.
TEST_F(Player, CrouchingIsRefusedUnderALowCeiling) {
    struct Case {
        float ceiling;  // bottom of a thin ceiling above the feet
        float height;   // capsule height after the crouch button
    };
    Play();
    for (const Case c : {Case{2.05f, 2.0f}, Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(c.ceiling);
        // The ceiling is 0.1 thick, so adding half of that to its bottom gives the centre.
        auto* ceiling = Box(root, {0.0f, c.ceiling + 0.05f, 0.0f}, {4.0f, 0.1f, 4.0f}, kCeilingLayer);
        t.Frames(1);
        Settings().crouch = true;
        t.Frames(1);
        // The request is cleared whether or not it was granted, so the button works as a single
        // press.
        EXPECT_FALSE(Settings().crouch);
        EXPECT_FLOAT_EQ(mover->Height(), c.height);
        if (c.height == 1.0f) break;  // stay crouched under the high ceiling
        // The refused case's ceiling must go, or it would block the next case as well.
        engine::Destroy(ceiling->GetComponent<engine::BoxCollider>());
    }
    // Crouched under the high ceiling; a ceiling lowered onto the crouched player keeps it down.
    Box(root, {0.0f, 1.6f, 0.0f}, {4.0f, 0.1f, 4.0f}, kCeilingLayer);
    // The new ceiling's underside is at 1.55, above the crouched head at 1 but below the standing
    // one at 2, so standing up is refused.
    Settings().crouch = true;
    t.Frames(1);
    EXPECT_FLOAT_EQ(mover->Height(), 1.0f);
}

TEST_F(Player, RunsOnlyWhenMovingForward) {
    struct Case {
        engine::KeyCode key;
        bool running;
    };
    Play();
    // The fire2 setting stays the same for all three keys, so the direction of movement alone
    // makes the difference.
    Settings().fire2 = true;
    for (const Case c :
         {Case{engine::KeyCode::W, true}, Case{engine::KeyCode::D, false}, Case{engine::KeyCode::S, false}}) {
        SCOPED_TRACE(int(c.key));
        Input().Key(c.key, true);
        Seconds(1.0);
        EXPECT_EQ(player->running, c.running);
        Input().Key(c.key, false);
        // A second without keys lets the movement die down before the next direction is tried.
        Seconds(1.0);
    }
}

TEST_F(Player, AutoFireHoldsTheTriggerAFifthOfASecondAfterTheSightLeavesATarget) {
    Play();
    // The target is centred at the camera's height of 1.75, straight ahead, so the sight ray meets
    // it.
    auto* target = Box(root, {0.0f, 1.75f, 6.0f}, {1.0f, 1.0f, 1.0f});
    t.Frames(1);
    EXPECT_FALSE(Settings().fire1);  // auto-fire off
    player->IsAutoFire = true;
    t.Frames(1);
    EXPECT_TRUE(Settings().fire1);
    target->SetActive(false);
    // At 0.15 seconds the hold of 0.2 is still running; the next wait brings it to 0.25, past the
    // end.
    Seconds(0.15);
    EXPECT_TRUE(Settings().fire1);
    Seconds(0.1);
    EXPECT_FALSE(Settings().fire1);
}

// The sight reaches as far as the weapon does, so no round goes at a target out of range.
TEST_F(Player, AutoFireLooksAsFarAsTheFiringComponentReaches) {
    auto* firer = player->mycamera->gameObject()->GetComponent<raycastfire>();
    firer->range = 30.0f;
    Play();
    player->IsAutoFire = true;
    // The near face lies at 33.5, beyond the first range of 30 and within the second of 40.
    auto* far = Box(root, {0.0f, 1.75f, 34.0f}, {2.0f, 2.0f, 1.0f});
    t.Frames(2);
    EXPECT_FALSE(Settings().fire1);
    // The range is changed during play, so the sight must read it afresh and not keep the value
    // from the start.
    firer->range = 40.0f;  // a weapon brought up sets its own range
    t.Frames(2);
    EXPECT_TRUE(Settings().fire1);
    far->SetActive(false);
}

TEST_F(Player, OverlappingShakesEndWithTheViewAtRest) {
    auto* view = Child(player->mycamera->gameObject(), "Shake");
    // The rest position is not zero, so a shake that ended by resetting to the origin would be
    // noticed.
    view->transform()->LocalPosition({0.0f, 0.1f, 0.0f});
    player->recoilCamera = view->transform();
    Play();
    player->Damage(10.0f, true);
    t.Frames(1);
    EXPECT_NE(view->transform()->LocalPosition(), engine::Vec3(0.0f, 0.1f, 0.0f));
    Seconds(0.1);
    player->Damage(10.0f, true);  // starts while the first shake has the view displaced
    Seconds(0.5);
    // The second shake began from a displaced view. Had it taken that as its rest position, the
    // view would end up off its place.
    EXPECT_EQ(view->transform()->LocalPosition(), engine::Vec3(0.0f, 0.1f, 0.0f));
}

TEST_F(Player, AScriptedWalkToWhereThePlayerStandsEndsAndHandsBackTheLook) {
    auto* look = playerObject->AddComponent<playerrotate>();
    auto* agent = playerObject->AddComponent<engine::NavMeshAgent>();
    // The agent starts disabled; the scripted walk switches it on and has to switch it off again.
    agent->Enabled(false);
    t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
        engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
    auto* target = Child(root, "Wave position");
    Play();
    // The target is placed after the player has settled, so the path has no length and arrival
    // cannot depend on any movement.
    target->transform()->Position(playerObject->transform()->Position());
    player->MoveAgent(target->transform());
    t.Frames(2);
    // The look is off during the walk, so the player's own turning does not work against the
    // script.
    EXPECT_FALSE(look->Enabled());
    // RunUntil gives up after five seconds, and the check below then fails instead of the test
    // hanging.
    RunUntil([&] { return look->Enabled(); }, 5.0);
    EXPECT_TRUE(look->Enabled());
    EXPECT_FALSE(agent->Enabled());
}

TEST_F(Player, TheScriptedWalkArrivesTurnsToTheTargetAndHandsBackTheLook) {
    auto* look = playerObject->AddComponent<playerrotate>();
    auto* agent = playerObject->AddComponent<engine::NavMeshAgent>();
    agent->Enabled(false);
    t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
        engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
    auto* target = Child(root, "Wave position");
    target->transform()->Position({8.0f, 0.0f, 4.0f});
    // The target's yaw differs from the player's, so arriving is not enough and the final turn is
    // tested as well.
    target->transform()->LocalEulerAngles({0.0f, 90.0f, 0.0f});
    Play();

    player->MoveAgent(target->transform());
    t.Frames(2);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_FALSE(look->Enabled());
    RunUntil([&] { return look->Enabled(); }, 20.0);
    EXPECT_FALSE(agent->Enabled());
    // Multiplying by (1, 0, 1) drops the height, so the distance is measured on the ground.
    EXPECT_LT(engine::Distance(playerObject->transform()->Position() * engine::Vec3(1, 0, 1), {8.0f, 0.0f, 4.0f}),
              0.3f);
    // Wrapping the difference makes equal facings compare equal, even when the yaw is reported a
    // full turn away.
    EXPECT_NEAR(engine::WrapAngle(playerObject->transform()->EulerAngles().y - 90.0f), 0.0f, 0.2f);
}

TEST_F(Player, ALadderVolumeCarriesTheJumpingPlayerUpFacingTheLadderWeaponAwayUntilItIsLeft) {
    auto* look = playerObject->AddComponent<playerrotate>();
    auto* weapons = playerObject->AddComponent<weaponselector>();
    playerObject->Tag("Player");
    auto* ladder = Child(root, "Ladder Volume");
    // The volume is turned by 180 degrees, so its own forward points back at the player, and the
    // direction to face, ladderforward, is the opposite one.
    ladder->transform()->SetPositionAndRotation({0.0f, 1.7f, 0.5f}, engine::Euler(0.0f, 180.0f, 0.0f));
    auto* volume = ladder->AddComponent<engine::BoxCollider>();
    // Centred at z 0.5 with a depth of 1.6, the volume reaches from -0.3 to 1.3, so the player is
    // already inside it at the origin.
    volume->Size({1.2f, 3.4f, 1.6f});
    volume->IsTrigger(true);
    ladder->AddComponent<LadderVolume>();
    Play();
    EXPECT_TRUE(player->climbladder);
    EXPECT_LT(engine::Distance(player->ladderforward, engine::kForward), 1e-4f);

    Seconds(1.5);  // jumps are spaced from the last airborne frame
    Settings().jump = true;
    t.Frames(1);
    // The jump is set for a single frame; after that, W alone has to carry the climb.
    Settings().jump = false;
    Input().Key(engine::KeyCode::W, true);
    Seconds(1.0);
    EXPECT_GT(playerObject->transform()->Position().y, 1.0f);
    EXPECT_TRUE(look->climbing);
    EXPECT_TRUE(weapons->hideweapons);

    // The player is moved well outside the volume, and leaving it must undo all three: the climb
    // flag, the locked facing and the hidden weapon.
    playerObject->transform()->Position({10.0f, 0.0f, 0.0f});
    Seconds(0.2);
    EXPECT_FALSE(player->climbladder);
    EXPECT_FALSE(look->climbing);
    EXPECT_FALSE(weapons->hideweapons);
}

}  // namespace

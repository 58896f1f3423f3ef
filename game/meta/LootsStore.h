#pragma once
// The loot-box screen: one free box per calendar date. The days form a
// configured sequence ("Day 1", "Day 2", ...); the position in it moves on by
// one on every later date on which the screen is opened. Opening the day's
// box plays the box, deals one card per item type of the day, and COLLECT
// credits one portion of each (and marks the box taken) in one commit. Below
// the day cards a row of teasers shows a few random items of the inventory.
//
// Stored: the day position, the date of the last visit that moved it on, and
// the date of the box last collected (dates as yyyymmdd). A box is offered
// only on a date later than the last one collected and not earlier than the
// last visit, so a clock wound back offers nothing. While no box is offered
// the clock shows the time left until the next one, "HH : MM : SS".
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/meta/LootsItem.h"

namespace Vendrel::Inventory {

class LootsStore : public engine::Component {
public:
    struct Loots {
        struct Day {
            std::string Name;
            int NO = 1;  // shown as "Day ‹NO›" and passed when the card is tapped
            engine::Ref<engine::Sprite> mainIcon;
            bool isCollected = false;  // computed
            std::vector<Enum::InventoryType> types;
            engine::Ref<LootsItem> mainItem;  // set at display
            void Reflect(engine::Reflector& r);
        };

        bool IsAvailable = false;
        int CurrentIndex = 0;  // the day position, 0-based
        engine::Ref<engine::Button> OpenButton;
        int mainClickID = 0;
        std::vector<engine::Ref<LootsItem>> mainItemsList;  // one card per day
        engine::Ref<LootsItem> hintItem;                    // teaser template
        engine::Ref<engine::GameObject> hintGroup;
        int hintMax = 5;
        std::vector<engine::Ref<LootsItem>> hintItemsList;
        std::vector<Day> days;

        void ShowMainItem();
        void ShowHintsItem();
        // `_index` is a day number: shows the open button when it is the offered day's.
        void OnMainItemClick(int _index);
        void Reflect(engine::Reflector& r);

        LootsStore* owner = nullptr;
        int offeredIndex = 0;  // the position of the offered day in `days`
    };

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Reads the stored position and dates for today and shows what is offered.
    void Check();
    void Open();
    void Show();
    void CollectItems();

    Loots loots;
    Loots::Day* currentDay = nullptr;  // the day whose box is offered; null when none is
    engine::Ref<engine::GameObject> lootsBox;
    engine::Ref<LootsItem> itemTemplate;
    engine::Ref<engine::GameObject> groupObject;
    engine::Ref<engine::Button> Collect;
    engine::Ref<engine::Text> NextTimeHint;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> startPoint;
    std::vector<engine::Ref<engine::GameObject>> endPoint;
    engine::Ref<engine::Animator> boxAnimator;    // triggers "Ready", "Open", "Start"
    engine::Ref<engine::Animator> storeAnimator;  // bool "Out"
    std::string lootDayString = "LootsDay";
    std::string lootVisitString = "LootsVisitDate";
    std::string lootOpenedString = "LootsOpenedDate";
    std::vector<engine::Ref<LootsItem>> itemsList;  // the dealt cards

    // A date as the stored yyyymmdd number.
    [[nodiscard]] static int DateKey(const engine::DateTime& date);

private:
    enum class Phase { Idle, Opening, Dealing, Dealt, Resetting };

    engine::Routine Deal();
    engine::Routine ResetCards();
    // Check and redraw the day cards.
    void Refresh();
    // Back to the closed box with nothing dealt (the box is not taken).
    void Abort();
    void ClearDealt();
    [[nodiscard]] engine::DateTime NextBoxAt() const;
    void ShowClock();

    Phase phase_ = Phase::Idle;
    bool started_ = false;
    int boxDate_ = 0;  // the date of the box offered
    engine::DateTime nextBox_;
    std::int64_t shownSeconds_ = -1;
};

}  // namespace Vendrel::Inventory

/*
 * Offers at most one loot box per calendar date and walks the player through opening it. Check
 * compares the stored visit and opening dates with today and sets the offer, the day cards and the
 * countdown. An offered box then passes through the phases Opening, Dealing, Dealt and Resetting
 * before returning to Idle, each step accepting only the phase it expects. Nothing counts as taken
 * until CollectItems stores the date with the grants, so Abort can drop an uncollected box and a
 * later Check can offer it again.
 */
#include "game/meta/LootsStore.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"

namespace Vendrel::Inventory {

namespace {

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

engine::DateTime Today() { return engine::Rt().GetClock().Now(); }

// The start of a stored date; none (the epoch) for 0 or a value that is no date.
std::optional<engine::DateTime> DateOf(int dateKey) {
    if (dateKey <= 0) return std::nullopt;
    try {
        // Undoes DateKey: the last two digits are the day, the two before them the month, and the
        // rest the year. A key with month 13, for instance, makes the constructor throw, which is
        // turned into no date.
        return engine::DateTime(dateKey / 10000, dateKey / 100 % 100, dateKey % 100);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// A stored date, 0 when it is missing or damaged.
int StoredDate(const std::string& key) {
    // A damaged value thus acts like a date never stored, and cannot block the offer by being
    // larger than today.
    const int value = engine::Prefs().GetInt(key, 0);
    return DateOf(value) ? value : 0;
}

}  // namespace

// --- configuration ---------------------------------------------------------------

void LootsStore::Loots::Day::Reflect(engine::Reflector& r) {
    r.Field("Name", Name);
    r.Field("NO", NO);
    r.Field("mainIcon", mainIcon);
    r.Field("isCollected", isCollected);
    r.Field("types", types);
    r.Field("mainItem", mainItem);
}

void LootsStore::Loots::Reflect(engine::Reflector& r) {
    r.Field("IsAvailable", IsAvailable);
    r.Field("CurrentIndex", CurrentIndex);
    r.Field("OpenButton", OpenButton);
    r.Field("mainClickID", mainClickID);
    r.Field("mainItemsList", mainItemsList);
    r.Field("hintItem", hintItem);
    r.Field("hintGroup", hintGroup);
    r.Field("hintMax", hintMax);
    r.Field("hintItemsList", hintItemsList);
    r.Field("days", days);
}

void LootsStore::Reflect(engine::Reflector& r) {
    r.Field("loots", loots);
    r.Field("lootsBox", lootsBox);
    r.Field("itemTemplate", itemTemplate);
    r.Field("groupObject", groupObject);
    r.Field("Collect", Collect);
    r.Field("NextTimeHint", NextTimeHint);
    r.Field("timer", timer);
    r.Field("startPoint", startPoint);
    r.Field("endPoint", endPoint);
    r.Field("boxAnimator", boxAnimator);
    r.Field("storeAnimator", storeAnimator);
    r.Field("lootDayString", lootDayString);
    r.Field("lootVisitString", lootVisitString);
    r.Field("lootOpenedString", lootOpenedString);
    r.Method("Open", &LootsStore::Open);
    r.Method("CollectItems", &LootsStore::CollectItems);
}

// Month and day take two decimal digits each (month 3, day 7 ends in 0307), so comparing two keys
// as plain integers orders them like the dates.
int LootsStore::DateKey(const engine::DateTime& date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); }

// --- lifecycle ---------------------------------------------------------------------

void LootsStore::Awake() { loots.owner = this; }

// Check comes first because the day cards show the collected flags it sets. The teasers are cloned
// here and not in Refresh, which would add another set each time. The screen opens on day 1.
void LootsStore::Start() {
    started_ = true;
    Check();
    loots.ShowMainItem();
    loots.ShowHintsItem();
    loots.OnMainItemClick(1);
}

void LootsStore::OnEnable() {
    if (lootsBox) lootsBox->SetActive(true);
    // Back on the screen on another day: what it offers may have changed.
    if (started_) Refresh();
}

void LootsStore::OnDisable() {
    if (lootsBox) lootsBox->SetActive(false);
    Abort();
}

void LootsStore::Update() {
    // The clock is watched only while waiting for the next box; a box on offer or a running phase
    // must not be disturbed by a refresh.
    if (loots.IsAvailable || phase_ != Phase::Idle) return;
    if (Today() >= nextBox_) {
        Refresh();
        return;
    }
    ShowClock();
}

void LootsStore::ShowClock() {
    if (!timer) return;
    // The text is rewritten only when the whole second changes. Hours are not cut at 24: 90061
    // seconds give "25 : 01 : 01".
    const auto left = std::int64_t((nextBox_ - Today()).TotalSeconds());
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    timer->Value(fmt::format("{:02} : {:02} : {:02}", left / 3600, left / 60 % 60, left % 60));
}

// --- the offer ---------------------------------------------------------------------

void LootsStore::Check() {
    // Check runs at each refresh, so the listeners are removed before being added and never pile
    // up.
    if (Collect) Collect->OnClick().RemoveListener(this, &LootsStore::CollectItems);
    if (Collect) Collect->OnClick().AddListener(this, &LootsStore::CollectItems);
    if (loots.OpenButton) {
        loots.OpenButton->OnClick().RemoveListener(this, &LootsStore::Open);
        loots.OpenButton->OnClick().AddListener(this, &LootsStore::Open);
    }

    engine::PrefStore& prefs = engine::Prefs();
    const int today = DateKey(Today());
    const int visited = StoredDate(lootVisitString);
    if (today > visited) {
        // The first visit on a later date moves the position on.
        engine::PrefStore::Transaction visit(prefs);
        prefs.SetInt(lootVisitString, today);
        // With nothing stored, -1 + 1 puts the first visit at index 0. The date and the position
        // share a transaction, so one cannot be saved without the other and a date cannot advance
        // the position twice.
        prefs.SetInt(lootDayString, prefs.GetInt(lootDayString, -1) + 1);
    }
    loots.CurrentIndex = std::max(0, prefs.GetInt(lootDayString, 0));
    const int lastVisit = std::max(today, visited);
    const int opened = StoredDate(lootOpenedString);

    // lastVisit exceeds today only when the stored visit lies in the future, as after the clock
    // was set back; no box is offered then. Comparing with opened limits the offer to one box per
    // date.
    loots.IsAvailable = today >= lastVisit && today > opened && !loots.days.empty();
    currentDay = nullptr;
    // Once the position has run past the configured days, the first day's box is offered: with 7
    // days, index 7 falls back to 0.
    loots.offeredIndex = loots.CurrentIndex < int(loots.days.size()) ? loots.CurrentIndex : 0;
    if (loots.IsAvailable) {
        currentDay = &loots.days[std::size_t(loots.offeredIndex)];
        // The offer's date is kept because CollectItems stores it, not the date at the moment of
        // the tap. A box offered before midnight and collected after it still counts for its own
        // day.
        boxDate_ = today;
    }
    engine::Log().Info("Loot box of {}: {}", today, loots.IsAvailable ? "offered" : "taken");

    for (int i = 0; i < int(loots.days.size()); ++i) {
        Loots::Day& day = loots.days[std::size_t(i)];
        // The marks follow the position: at index 2 with the box on offer, days 0 and 1 are marked
        // and day 2 is not; once the box is taken, day 2 is marked too.
        day.isCollected = loots.IsAvailable && i == loots.CurrentIndex ? false : i <= loots.CurrentIndex;
        if (day.isCollected && day.mainItem) {
            day.mainItem->Collected();
            if (auto* button = day.mainItem->GetComponent<engine::Button>()) button->Interactable(false);
        }
    }
    SetShown(loots.OpenButton.Get(), loots.IsAvailable);
    SetShown(NextTimeHint.Get(), !loots.IsAvailable);
    SetShown(timer.Get(), !loots.IsAvailable);
    nextBox_ = NextBoxAt();
    // No remaining time is expected to equal -1, so the next ShowClock writes the text even if the
    // seconds have not moved.
    shownSeconds_ = -1;
    if (!loots.IsAvailable) ShowClock();
}

// The day after the box last taken, and never before the last visit's date.
engine::DateTime LootsStore::NextBoxAt() const {
    // A missing opening date falls back to the default DateTime, so a stored visit date decides
    // the result in that case.
    const engine::DateTime afterOpened =
        DateOf(StoredDate(lootOpenedString)).value_or(engine::DateTime()) + engine::TimeSpan(engine::TimeSpan::kPerDay);
    return std::max(afterOpened, DateOf(StoredDate(lootVisitString)).value_or(engine::DateTime()));
}

void LootsStore::Refresh() {
    // The order matters: ShowMainItem reads the flags and OnMainItemClick the offer that Check has
    // just set. The 1 is added because OnMainItemClick counts days from 1.
    Check();
    loots.ShowMainItem();
    loots.OnMainItemClick(loots.offeredIndex + 1);
}

void LootsStore::Loots::ShowMainItem() {
    // Days and cards are paired by position, and the shorter list sets the limit.
    for (std::size_t i = 0; i < days.size() && i < mainItemsList.size(); ++i) {
        Day& day = days[i];
        LootsItem* card = mainItemsList[i].Get();
        if (!card) continue;
        card->gameObject()->Name(day.Name);
        card->transform()->LocalScale(engine::Vec3(1.0f));
        card->gameObject()->SetActive(true);
        card->ShowDetail(day.isCollected ? std::string("Collected") : day.Name, fmt::format("Day {}", day.NO),
                         day.mainIcon.Get());
        // On the first pass Check may have run before this link existed, so the mark and the
        // button state are set here as well.
        day.mainItem = card;
        if (card->collect) card->collect->SetActive(day.isCollected);
        if (auto* button = card->GetComponent<engine::Button>()) button->Interactable(!day.isCollected);
        // OnMainItemClick turns NO into an index by subtracting 1, so NO has to be the day's list
        // position plus one for the open button to match its card.
        if (!day.isCollected) card->BindDay(owner, day.NO);
    }
}

void LootsStore::Loots::ShowHintsItem() {
    Generic* generic = Generic::Instance();
    if (!hintItem || !generic || !generic->ivDetail) return;
    // Each record gets one hidden teaser; OnMainItemClick later decides which of them show.
    for (const Details& d : generic->ivDetail->ivList) {
        engine::GameObject* copy = engine::Instantiate(*hintItem->gameObject(), hintGroup ? hintGroup->transform() : nullptr);
        copy->Name(d.name);
        copy->transform()->LocalScale(engine::Vec3(1.0f));
        copy->SetActive(false);
        auto* teaser = copy->GetComponent<LootsItem>();
        if (!teaser) continue;
        teaser->ShowDetail(d.name, fmt::format("{} : {:02}", d.amountTitle, d.pickAmount), d.ivSprite.Get());
        hintItemsList.emplace_back(teaser);
    }
}

void LootsStore::Loots::OnMainItemClick(int _index) {
    mainClickID = _index - 1;
    // Other days can be looked at, but the open button shows only on the day whose box is on
    // offer.
    SetShown(OpenButton.Get(), mainClickID == offeredIndex && IsAvailable);
    for (const engine::Ref<LootsItem>& teaser : hintItemsList)
        if (teaser) teaser->gameObject()->SetActive(false);
    // Draw until hintMax teasers show, or all of them do.
    const int count = int(hintItemsList.size());
    // Counting the live teasers bounds the loop below: with hintMax at 4 and 3 alive it stops at 3
    // instead of drawing forever. An active teaser counts as already drawn, which is why they are
    // all hidden first.
    const int present = int(std::count_if(hintItemsList.begin(), hintItemsList.end(),
                                          [](const engine::Ref<LootsItem>& t) { return bool(t); }));
    int shown = 0;
    while (shown < std::min(hintMax, present)) {
        LootsItem* teaser = hintItemsList[std::size_t(engine::Rand().Range(0, count))].Get();
        if (!teaser || teaser->gameObject()->ActiveSelf()) continue;
        teaser->gameObject()->SetActive(true);
        ++shown;
    }
}

// --- opening and collecting ---------------------------------------------------------

void LootsStore::Open() {
    // The phase check makes a second tap harmless while the box is already opening.
    if (!loots.IsAvailable || phase_ != Phase::Idle) return;
    phase_ = Phase::Opening;
    SetShown(loots.OpenButton.Get(), false);
    if (boxAnimator) boxAnimator->SetTrigger("Ready");
    if (storeAnimator) storeAnimator->SetBool("Out", true);
    Invoke(&LootsStore::Show, 1.5f);
}

void LootsStore::Show() {
    CancelInvoke(&LootsStore::Show);
    // The phase is checked again because this runs 1.5 seconds after Open, and Abort may have
    // returned it to Idle.
    if (!currentDay || phase_ != Phase::Opening) return;
    // This changes only the offer in memory; the stored opening date is untouched until
    // CollectItems.
    loots.IsAvailable = false;
    if (boxAnimator) boxAnimator->SetTrigger("Open");
    phase_ = Phase::Dealing;
    StartRoutine(Deal());
}

engine::Routine LootsStore::Deal() {
    // Cards from the previous box were only hidden by ResetCards; they are destroyed here.
    ClearDealt();
    engine::Transform* table = groupObject ? groupObject->transform()->Parent() : transform();
    std::size_t position = 0;
    for (Enum::InventoryType type : currentDay->types) {
        if (!itemTemplate) break;
        engine::GameObject* copy = engine::Instantiate(*itemTemplate->gameObject(), table);
        copy->Name(engine::EnumToString(type));
        engine::Transform& t = *copy->transform();
        t.LocalScale(engine::Vec3(0.5f));
        if (startPoint) t.Position(startPoint->transform()->Position());
        copy->SetActive(true);
        auto* card = copy->GetComponent<LootsItem>();
        if (card) card->ShowDetail(type);
        if (!endPoint.empty()) {
            // Cards beyond the last end point share it: with 3 points, the fifth card (position 4)
            // uses index 2.
            const engine::GameObject* end = endPoint[std::min(position, endPoint.size() - 1)].Get();
            if (end) engine::Tween::Move(t, end->transform()->Position(), 0.25f);
        }
        engine::Tween::ScaleLocal(t, engine::Vec3(1.0f), 0.25f);
        // The wait is as long as the two tweens, so the card has arrived before it moves under
        // groupObject, and the cards are dealt one after another.
        co_await engine::WaitForSeconds(0.25f);
        if (groupObject) t.SetParent(groupObject->transform(), true);
        t.LocalScale(engine::Vec3(1.0f));
        if (card) itemsList.emplace_back(card);
        ++position;
    }
    // The button and the Dealt phase come only after the last card, so a box cannot be collected
    // half dealt.
    SetShown(Collect.Get(), true);
    phase_ = Phase::Dealt;
}

void LootsStore::CollectItems() {
    if (phase_ != Phase::Dealt) return;
    Generic* generic = Generic::Instance();
    engine::PrefStore& prefs = engine::Prefs();
    bool cash = false;
    {
        // The box's contents and the mark that it was taken land together, once.
        engine::PrefStore::Transaction take(prefs);
        // The stored date is checked again inside the transaction, so a box already marked as
        // taken grants nothing more. Without an inventory to grant to, the mark is not written
        // either.
        if (StoredDate(lootOpenedString) < boxDate_ && generic && generic->ivDetail) {
            for (const engine::Ref<LootsItem>& card : itemsList)
                if (card && card->ivDetail) {
                    generic->ivDetail->Grant(card->ivDetail->type, card->ivDetail->pickAmount);
                    cash = cash || card->ivDetail->type == Enum::InventoryType::Cash;
                }
            prefs.SetInt(lootOpenedString, boxDate_);
        }
    }
    for (const engine::Ref<LootsItem>& card : itemsList)
        if (card) card->OnButtonClick();
    if (cash)
        if (MainMenuController* menu = MainMenuController::Instance()) menu->UpdateCash();
    SetShown(Collect.Get(), false);
    // Leaving Dealt before the cards go back makes further taps on the button return at once.
    phase_ = Phase::Resetting;
    StartRoutine(ResetCards());
}

engine::Routine LootsStore::ResetCards() {
    // The pause leaves room for the pulse that CollectItems started on the cards.
    co_await engine::WaitForSeconds(1.0f);
    for (const engine::Ref<LootsItem>& card : itemsList) {
        if (!card) continue;
        engine::Transform& t = *card->transform();
        t.SetParent(transform(), true);
        if (startPoint) engine::Tween::Move(t, startPoint->transform()->Position(), 0.25f);
        co_await engine::WaitForSeconds(0.25f);
        // The reference is tested again because the card may have been destroyed during the wait.
        if (card) card->gameObject()->SetActive(false);
    }
    if (boxAnimator) boxAnimator->SetTrigger("Start");
    if (storeAnimator) storeAnimator->SetBool("Out", false);
    // Back in Idle, Update can watch the clock again, and Refresh now shows the day as collected
    // with the countdown running.
    phase_ = Phase::Idle;
    Refresh();
}

void LootsStore::ClearDealt() {
    for (const engine::Ref<LootsItem>& card : itemsList)
        if (card) engine::Destroy(card->gameObject());
    itemsList.clear();
}

// Leaving the screen before COLLECT puts the box back, untaken; leaving
// after it only skips the cards' way home.
void LootsStore::Abort() {
    // The delayed Show and the running routines are stopped before the phase is reset, so neither
    // can carry on with a box that was put away.
    CancelInvoke(&LootsStore::Show);
    StopAllRoutines();
    if (phase_ == Phase::Idle) return;
    phase_ = Phase::Idle;
    ClearDealt();
    SetShown(Collect.Get(), false);
    if (boxAnimator) {
        // A trigger the animator has not yet consumed would stay set and could open the box later,
        // so both are cleared before "Start" is sent.
        boxAnimator->ResetTrigger("Ready");
        boxAnimator->ResetTrigger("Open");
        boxAnimator->SetTrigger("Start");
    }
    if (storeAnimator) storeAnimator->SetBool("Out", false);
}

}  // namespace Vendrel::Inventory

#!/usr/bin/env python3
"""The career: every mission's record (title, briefing, rewards, enemy count,
recommended weapon, time), its waves, and what a player owns when it comes up.

make_gameplay.py builds the missions' scene objects from MISSIONS. Run as a
script, this writes the mission list into content/assets/GameData.json and the
equipment table content/assets/Loadouts.json, which the autopilot's career
check plays each mission with. Run from the repository root; the outputs are
committed.

Economy: a fresh save holds 100 cash and the pistol. Each mission's cash pays
for the next weapon or upgrade named in its loadout; cashLeft is what is left.
The weapon in hand is the last one bought in store order, which is each
mission's recommended weapon."""
import json
import math

from contentfile import write
from weapons_table import FLASHLIGHT_INDEX

# Store prices, as content/assets/InventoryDetail.json has them (make_inventory.py).
PRICE = {"Pistol2": 500, "Pistol3": 800, "SMG": 2000, "SMG3": 2800, "M64C": 6000}
UPGRADE_STEP = 500  # level n of an upgrade costs n x 500

# --- where things stand ---------------------------------------------------------------

# Spots to fight from: open ground on the navigation mesh, with a clear view ahead.
SPOTS = {
    "south": ((0, 0, -18), 0),
    "southwest": ((-10, 0, 2), 45),
    "east": ((12, 0, 8), -90),
    "west": ((-8, 0, 14), 90),
    "southeast": ((10, 0, -10), -45),
    "middle": ((-14, 0, -4), 60),
}

# Cover in the arena (make_arena.py): centre and a radius that clears it.
OBSTACLES = [((-8, 6), 1.2), ((-9.2, 7.1), 1.2), ((7, 4), 1.2), ((12, -6), 1.2), ((-14, -10), 1.2), ((3, 14), 1.2),
             ((-3, -16), 1.2), ((18, 12), 1.2), ((-20, 15), 1.2), ((20, -18), 1.2),
             ((0, 8), 2.3), ((-12, 0), 2.3), ((12, 2), 2.3), ((6, -12), 2.3), ((-6, 20), 2.3),
             ((16, 20), 5.2), ((10.2, 20), 2.0), ((-18, -11), 3.0), ((-18, -6.5), 2.5)]


def at(spot, ahead, right):
    """A point `ahead` metres in front of a spot and `right` metres to its right,
    moved sideways off any cover it would stand in."""
    (x, y, z), yaw = SPOTS[spot]
    a = math.radians(yaw)
    for shift in (0, 1.5, -1.5, 3, -3, 4.5, -4.5):
        r = right + shift
        p = (round(x + math.sin(a) * ahead + math.cos(a) * r, 2), 0,
             round(z + math.cos(a) * ahead - math.sin(a) * r, 2))
        inside = abs(p[0]) > 28 or abs(p[2]) > 28 or any(
            math.hypot(p[0] - ox, p[2] - oz) <= rad for (ox, oz), rad in OBSTACLES)
        if not inside:
            return p
    raise AssertionError(f"{spot} {ahead} {right}: no open ground near")


# --- enemies --------------------------------------------------------------------------

# Walking gaits (ZombiesManger syncFollow): 0 shambles at 0.8 m/s ... 9 hunts at 1.6, 11 runs at 2.1.
def walker(health, gait, start="Idle", delay=0.0, leap=1.0):
    return ("Zombies", {"type": "Normal", "start": start, "delay": delay, "SyncIndex": gait, "health": health,
                        "jumpLenght": leap})


def crawler(health, gait=1, start="Idle", delay=0.0):
    return ("Crawl", {"type": "Crawl", "start": start, "delay": delay, "SyncIndex": gait, "health": health})


def dog(health, damage, style="Run", delay=0.0):
    return ("Dog", {"type": style, "health": health, "Damage": damage, "startDelay": delay})


def leaper(health, gait, delay):
    # Leaps in from behind cover.
    return walker(health, gait, "Jump", delay, 3.0)


def riser(health, gait, delay):
    # Climbs out of the ground where it stands.
    return walker(health, gait, "UnderGround", delay)


def gunman(health):
    return ("Boss", {"type": "Shooter", "health": health, "IsJump": True, "jumpLenght": 3, "jumpDelay": 1})


BLOATED = ("Boss", {"type": "SuicideAttack", "health": 300})


# The axe king heals whenever a hit leaves it at half health or less: only a
# single blow at least as big as what it has left kills it. Its health is set
# so that a head shot of the mission's recommended weapon, upgraded as the
# loadout has it, is such a blow.
def axe_king(health):
    return ("Boss", {"type": "AxeKing", "health": health, "IsJump": True, "jumpLenght": 3, "jumpDelay": 1})


def wave(spot, enemies, boss=False):
    """enemies: (enemy, ahead, right) placed relative to the spot."""
    stand, yaw = SPOTS[spot]
    return ("Boss" if boss else "Simple", stand, yaw, [(kind, at(spot, ahead, right), data)
                                                      for (kind, data), ahead, right in enemies])


def row(enemy, ahead, rights):
    """A line of enemies; every other walker in it dies as a ragdoll."""
    kind, data = enemy
    return [(("Ragdoll" if kind == "Zombies" and i % 2 else kind, data), ahead, r) for i, r in enumerate(rights)]


# --- the missions ------------------------------------------------------------------------


def mission(no, title, detail, cash, xp, gun, minutes, waves, loadout):
    return {"No": no, "Title": title, "Detail": detail, "Cash": cash, "Xp": xp, "Gun": gun, "Time": minutes * 60,
            "Enemy": sum(len(w[3]) for w in waves), "waves": waves, "loadout": loadout}


def loadout(weapons=(), upgrades=(), items=(), cash=0):
    return {"weapons": list(weapons), "upgrades": [{"weapon": w, "type": t, "level": n} for w, t, n in upgrades],
            "items": [{"type": t, "amount": n} for t, n in items], "cashLeft": cash}


OWNED_2 = ["Pistol2"]
OWNED_3 = OWNED_2 + ["Pistol3"]
OWNED_5 = OWNED_3 + ["SMG"]
OWNED_6 = OWNED_5 + ["SMG3"]
OWNED_8 = OWNED_6 + ["M64C"]
M64C_UP = [("M64C", "Damage", 3)]

MISSIONS = [
    mission(1, "First Light", "A few slow walkers stumble out of the fog. Take your time and aim for the head.",
            600, 100, "Pistol", 3, [
                # the second walker dies as a ragdoll
                wave("south", [(walker(60, 0), 15, -3), (("Ragdoll", walker(60, 0)[1]), 17, 3)]),
                wave("southwest", [(walker(60, 1), 16, -5), (walker(60, 0), 18, 1), (crawler(50, 0), 13, 5)]),
            ], loadout(cash=100)),
    mission(2, "Crawl Space", "They come low and slow now. Keep your aim down for the crawlers.",
            800, 150, "Pistol2", 4, [
                wave("south", [(walker(90, 4), 16, -4), (crawler(70), 13, 0), (walker(90, 4), 17, 4)]),
                wave("southwest", [(walker(90, 5), 15, -3), (crawler(70), 12, 2), (walker(90, 4), 17, 0),
                                   (crawler(70), 14, 5)]),
            ], loadout(OWNED_2, cash=200)),
    mission(3, "Dog Pound", "The dogs got loose. They are fast: stand your ground and keep firing.",
            1000, 200, "Pistol3", 4, [
                wave("south", [(walker(100, 6), 15, -4), (walker(100, 6), 17, 4), (dog(100, 30, "Smiple", 2), 20, 0)]),
                wave("southeast", [(walker(100, 6), 15, -3), (leaper(100, 6, 1.5), 12, 3), (crawler(80), 13, 0)]),
                wave("east", [(dog(100, 30, "Smiple"), 18, -2), (dog(100, 30, "Smiple", 2.5), 20, 3),
                                   (walker(100, 7), 16, 0)]),
            ], loadout(OWNED_3, cash=200)),
    mission(4, "Rising Dead", "The ground itself is moving. Watch for hands breaking through the dirt.",
            1400, 250, "Pistol3", 5, [
                wave("south", [(riser(110, 7, 0.5), 11, -4), (riser(110, 7, 1.5), 12, 4), (walker(110, 7), 17, 0)]),
                wave("southwest", [(riser(110, 7, 1), 10, -3), (riser(110, 8, 2), 12, 2), (crawler(90), 14, 5),
                              (walker(110, 8), 18, 0)]),
                wave("west", [(leaper(110, 8, 1), 13, -4), (walker(110, 8), 16, 3), (riser(110, 8, 2.5), 11, 0),
                                   (dog(120, 35, "Smiple", 3), 20, 0), (crawler(90), 14, -2)]),
            ], loadout(OWNED_3, cash=1200)),
    mission(5, "The Gunman", "Something out there is shooting back. Clear his escort, then put him down.",
            2200, 350, "SMG", 6, [
                wave("south", row(walker(100, 8), 16, (-5, 0, 5)) + [(crawler(80), 13, -2), (crawler(80), 13, 3)]),
                wave("southeast", [(walker(110, 8), 15, -4), (leaper(110, 8, 1.5), 13, 3), (dog(120, 35, "Run", 2), 20, 0),
                              (walker(110, 9), 18, 2)]),
                wave("east", [(gunman(350), 16, 0), (walker(110, 8), 14, -4), (walker(110, 8), 14, 4)], boss=True),
            ], loadout(OWNED_5, cash=600)),
    mission(6, "Pack Hunt", "A whole pack is hunting the yard. Dogs first, walkers after.",
            2500, 450, "SMG3", 6, [
                wave("south", [(dog(120, 25, "Run"), 20, -3), (dog(120, 25, "Run", 1.5), 22, 3),
                               (walker(110, 8), 16, 0), (walker(110, 8), 17, -5)]),
                wave("southwest", [(dog(120, 25, "Run"), 19, 0), (crawler(90), 13, -3), (riser(110, 8, 1), 11, 3),
                                   (dog(120, 25, "Run", 2), 21, -4), (walker(110, 8), 17, 4)]),
                wave("west", row(walker(120, 9), 16, (-4, 0, 4)) + [(dog(130, 30, "Run", 2), 22, 0),
                                                                          (dog(130, 30, "Run", 4), 21, 2),
                                                                          (leaper(120, 9, 2), 12, -2)]),
            ], loadout(OWNED_6, cash=0)),
    mission(7, "Bloated", "A swollen one is coming. Shoot it before it reaches you, and stay clear of the blast.",
            3500, 600, "SMG3", 7, [
                wave("south", row(walker(130, 10), 16, (-6, -2, 2, 6)) + [(crawler(110), 12, 0), (riser(130, 10, 1.5), 11, -4)]),
                wave("southeast", [(dog(140, 40, "Run"), 20, -2), (leaper(130, 10, 1), 12, 3), (walker(130, 10), 16, 0),
                                (crawler(110), 13, -4), (walker(130, 11), 18, 4)]),
                wave("east", [(BLOATED, 18, 0), (walker(130, 10), 15, -4), (walker(130, 10), 15, 4),
                              (riser(130, 10, 2), 11, 0), (dog(140, 40, "Run", 3), 20, 3)], boss=True),
            ], loadout(OWNED_6, cash=2500)),
    mission(8, "Horde", "They are all coming at once. Keep moving back and keep the rifle talking.",
            4500, 800, "M64C", 8, [
                wave("south", row(walker(160, 12), 17, (-6, -3, 0, 3, 6)) + [(crawler(140), 13, -2), (crawler(140), 13, 2)]),
                wave("southwest", row(riser(160, 12, 1), 11, (-3, 3)) + [(leaper(160, 12, 0.5), 13, 0),
                                                                   (dog(150, 45, "Run", 2), 20, -3),
                                                                   (walker(160, 12), 17, 3), (walker(160, 13), 18, -5)]),
                wave("west", row(walker(180, 12), 16, (-5, 0, 5)) + [(dog(150, 50, "RunFast", 1.5), 21, 0),
                                                                           (dog(150, 50, "Run", 3), 22, 3),
                                                                           (leaper(180, 13, 2), 12, -3),
                                                                           (crawler(140), 13, 3)]),
            ], loadout(OWNED_8, cash=0)),
    mission(9, "The Axe King", "Body shots only make him angry: he heals when he is hurt badly. "
            "Take his head off with one good rifle shot.",
            5500, 1000, "M64C", 8, [
                wave("south", row(walker(160, 12), 16, (-6, -3, 0, 3, 6)) + [(dog(150, 50, "Run", 1.5), 20, -2),
                                                                              (crawler(120), 13, 2)]),
                wave("southeast", row(walker(160, 12), 17, (-4, 0, 4)) + [(leaper(160, 12, 1), 12, 2)]),
                wave("east", row(riser(160, 12, 1), 11, (-4, 0, 4)) + [(leaper(160, 13, 1), 13, -2),
                                                                        (walker(160, 13), 17, 3),
                                                                        (dog(150, 50, "Run", 2.5), 21, 0)]),
                wave("east", [(axe_king(150), 17, 0), (walker(160, 12), 14, -4), (walker(160, 12), 14, 4),
                              (dog(160, 50, "RunFast", 4), 22, -3), (dog(160, 50, "RunFast", 6), 22, 3),
                              (crawler(120), 12, 0)], boss=True),
            ], loadout(OWNED_8, M64C_UP, cash=1500)),
    mission(10, "Last Stand", "Everything left out there is coming for you: the pack, the horde and all three "
            "of their kings. Make every round count.",
            8000, 1500, "M64C", 12, [
                wave("south", row(walker(190, 13), 17, (-6, -3, 0, 3, 6)) + [(dog(160, 50, "Run", 1.5), 21, -2),
                                                                              (dog(160, 50, "Run", 3), 22, 2)]),
                wave("southwest", [(gunman(600), 18, 0), (riser(190, 13, 1), 11, -3), (riser(190, 13, 2), 11, 3),
                                   (crawler(150), 13, 0)], boss=True),
                wave("west", [(BLOATED, 18, -2), (leaper(190, 13, 1), 12, 3), (walker(190, 13), 16, -4),
                              (walker(190, 13), 17, 4), (dog(160, 55, "RunFast", 2), 22, 0)], boss=True),
                wave("west", [(axe_king(120), 17, 0), (walker(190, 13), 14, -4), (walker(190, 13), 14, 4),
                              (dog(170, 55, "RunFast", 3), 22, -3), (dog(170, 55, "RunFast", 5), 22, 3),
                              (crawler(150), 12, -2), (riser(190, 13, 2), 10, 2)], boss=True),
            ], loadout(OWNED_8, [("M64C", "Damage", 5)], cash=2500)),
]


def check_walks():
    """The walk to a wave's spot comes from behind it or beside it, never
    through the enemies that wave sends (they are ahead of the spot and
    already coming)."""
    for m in MISSIONS:
        for before, after in zip(m["waves"], m["waves"][1:]):
            (px, _, pz), (x, _, z), yaw = before[1], after[1], after[2]
            length = math.hypot(px - x, pz - z)
            if length < 0.1:
                continue
            a = math.radians(yaw)
            ahead = ((px - x) * math.sin(a) + (pz - z) * math.cos(a)) / length
            assert ahead < 0.3, f"mission {m['No']}: the walk to {after[1]} runs into its wave"


def check_economy():
    """Each loadout must be affordable from the rewards of the missions before it."""
    cash = 100
    owned, levels = set(), {}
    for m in MISSIONS:
        lo = m["loadout"]
        spent = sum(PRICE[w] for w in lo["weapons"] if w not in owned)
        for u in lo["upgrades"]:
            key = (u["weapon"], u["type"])
            spent += sum(n * UPGRADE_STEP for n in range(levels.get(key, 0) + 1, u["level"] + 1))
            levels[key] = u["level"]
        owned |= set(lo["weapons"])
        assert spent <= cash, f"mission {m['No']}: the loadout costs {spent}, the player has {cash}"
        assert lo["cashLeft"] == cash - spent, f"mission {m['No']}: {cash - spent} left, not {lo['cashLeft']}"
        cash = cash - spent + m["Cash"]


RECORD = ["No", "Title", "Detail", "Cash", "Xp", "Enemy", "Time", "Gun"]

# From the fourth mission on, where the dead climb out of the dark ground, a
# player carries a flashlight into every run: it is in hand when a run starts.
# A bonus applies while its mission is the newest unlocked, hence one entry per
# mission. It is no store item, so the menu offers nothing for it afterwards.
BONUS_WEAPONS = [{"name": "Flashlight", "mission": n, "weaponIndex": FLASHLIGHT_INDEX, "inventoryType": "None"}
                 for n in range(4, 11)]

if __name__ == "__main__":
    check_economy()
    check_walks()
    with open("content/assets/GameData.json") as f:
        game_data = json.load(f)
    fields = game_data["fields"]
    fields["detail"]["totalMissions"] = len(MISSIONS)
    fields["detail"]["selectedMission"] = {k: MISSIONS[0][k] for k in RECORD}
    fields["missions"] = [{k: m[k] for k in RECORD} for m in MISSIONS]
    fields["bonusWeapons"] = BONUS_WEAPONS
    write("content/assets/GameData.json", game_data)
    write("content/assets/Loadouts.json", {"type": "Loadouts", "fields": {"missions": [
        {"No": m["No"], **m["loadout"]} for m in MISSIONS]}})

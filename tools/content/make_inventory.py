#!/usr/bin/env python3
"""Writes content/assets/InventoryDetail.json: one record per item type, in the
order of the item types (0 ... 29), with names, descriptions, prices, groups,
amounts, icons and the upgrades of each weapon.
Run from the repository root; the output is committed."""
import os

from contentfile import write

# Item types in their numeric order; the records follow it.
TYPES = ["Knife", "Bat", "Revolver", "Pistol", "Pistol2", "Pistol3", "Pulser", "Thumper", "Shotgun2", "SMG", "PDR",
         "SCrifle", "SMG3", "M64C", "Slugger", "Shotgun", "Blaster", "HMG", "MiniGun", "AMRifle", "Sniper", "QK",
         "CQ16", "Carbine", "RPG", "ChainSaw", "Grenade", "Health", "Cash", "Shield"]

# Melee weapons: type -> (name, description, group, price, damage, range in metres).
MELEE = {
    "Knife": ("Combat Knife", "Silent blade for close work.", "Pistol", 0, 35, 2.0),
    "Bat": ("Spiked Bat", "Heavy swing that staggers the dead.", "Pistol", 0, 45, 2.5),
    "ChainSaw": ("Chainsaw", "Roaring blade that never needs reloading.", "Rifle", 9000, 90, 3.0),
}

# Firearms: type -> (name, description, group, price, damage, range in metres, clip size).
FIREARMS = {
    "Revolver": ("Revolver", "Six heavy rounds, slow to reload.", "Pistol", 1200, 55, 40, 6),
    "Pistol": ("Pistol", "Compact sidearm, quick to draw.", "Pistol", 0, 30, 30, 12),
    "Pistol2": ("Service Pistol", "Full-size pistol with a deeper magazine.", "Pistol", 500, 30, 35, 15),
    "Pistol3": ("Match Pistol", "Compensated barrel keeps it on target.", "Pistol", 800, 35, 40, 17),
    "Pulser": ("Pulser", "Energy pistol that hits hard and runs cool.", "Pistol", 2400, 45, 45, 20),
    "Thumper": ("Twin Pistols", "One in each hand, twice the lead.", "Pistol", 1600, 28, 30, 24),
    "Shotgun2": ("Double Barrel", "Two shells, one devastating blast each.", "ShotGun", 1500, 90, 30, 2),
    "SMG": ("Compact SMG", "Light and fast, empties a clip in seconds.", "Rifle", 2000, 22, 60, 30),
    "PDR": ("Defender", "Short bullpup that holds fifty rounds.", "Rifle", 3400, 26, 70, 50),
    "SCrifle": ("Scout Rifle", "Accurate rifle for mid-range fights.", "Rifle", 4500, 34, 120, 30),
    "SMG3": ("Storm SMG", "Faster-firing SMG with a longer magazine.", "Rifle", 2800, 24, 65, 32),
    "M64C": ("Assault Rifle", "Reliable automatic rifle with solid punch.", "Rifle", 6000, 40, 130, 30),
    "Slugger": ("Slugger", "Fires solid slugs that carry further.", "ShotGun", 3200, 110, 45, 6),
    "Shotgun": ("Pump Shotgun", "Clears a corridor with every pump.", "ShotGun", 2200, 80, 35, 8),
    "Blaster": ("Auto Shotgun", "Semi-automatic shotgun with ten shells.", "ShotGun", 5200, 100, 40, 10),
    "HMG": ("Heavy MG", "Belt-fed machine gun for holding the line.", "Rifle", 12000, 45, 120, 100),
    "MiniGun": ("Minigun", "Spinning barrels, a wall of bullets.", "Rifle", 18000, 30, 100, 200),
    "AMRifle": ("Anti-Materiel Rifle", "Punches through anything at extreme range.", "Sniper", 15000, 150, 300, 5),
    "Sniper": ("Sniper Rifle", "Bolt action with a long-range scope.", "Sniper", 8000, 120, 250, 5),
    "QK": ("Raider", "Compact rifle with a red-dot sight.", "Rifle", 3800, 30, 90, 30),
    "CQ16": ("CQ Rifle", "Close-quarters rifle, light and steady.", "Rifle", 5200, 36, 110, 30),
    "Carbine": ("Carbine", "Modern carbine with the best all-round handling.", "Rifle", 7000, 42, 140, 30),
    "RPG": ("Rocket Launcher", "One rocket, one crowd gone.", "Rifle", 25000, 150, 150, 1),
}

# The expensive weapons the store keeps back until a level is reached.
UNLOCK_LEVEL = {"HMG": 4, "AMRifle": 5, "MiniGun": 6, "RPG": 8}

# Consumables and resources: type -> (name, description, group, price per portion, amount title,
# portion, amount on a fresh install, applied at once when obtained).
CONSUMABLES = {
    "Grenade": ("Grenade", "Throw it into a crowd and take cover.", "Health", 250, "Grenades", 2, 2, False),
    "Health": ("Health Kit", "Restores health on the spot.", "Health", 200, "Units", 25, 50, True),
    "Cash": ("Cash", "Spend it in the store.", "Gift", 0, "Coins", 250, 0, False),
    "Shield": ("Shield", "Soaks up damage for a while.", "Health", 350, "Units", 50, 0, True),
}

DEFAULT_ITEMS = {"Knife", "Bat", "Pistol"}

# The record's fields in their declared order, so the file reads like the record.
FIELDS = ["name", "type", "IsShowDetail", "weaponShortDetails", "priceInCash", "IsUnlockOnLevel", "UnlockLevelNo",
          "uiGroup", "IsDefault", "isReuse", "isDirectApply", "videoPrice", "isAmount", "amountTitle", "amount",
          "pickAmount", "ivSprite", "IsUpgrade", "upgradeList"]


def sprite(name):
    path = f"sprites/{name}.json"
    return {"asset": path} if os.path.exists(os.path.join("content", path)) else None


def upgrade(kind, base):
    # Level n adds Factor x StartValue x n: five raises add three quarters of the base.
    return {"type": kind, "tempValue": base, "StartValue": round(base / 10, 2), "Factor": 0.5,
            "Icon": sprite(f"Upgrade{kind}")}


def video_price(price):
    return 4 if price >= 10000 else 3 if price >= 5000 else 2


def weapon(kind, name, detail, group, price, upgrades):
    record = {"name": name, "type": kind, "IsShowDetail": True, "weaponShortDetails": detail, "priceInCash": price,
              "uiGroup": group, "IsDefault": kind in DEFAULT_ITEMS, "isReuse": True, "videoPrice": video_price(price),
              "ivSprite": sprite(kind), "IsUpgrade": True, "upgradeList": upgrades}
    if kind in UNLOCK_LEVEL:
        record["IsUnlockOnLevel"] = True
        record["UnlockLevelNo"] = UNLOCK_LEVEL[kind]
    return record


def record(kind):
    if kind in MELEE:
        name, detail, group, price, damage, reach = MELEE[kind]
        r = weapon(kind, name, detail, group, price, [upgrade("Damage", damage), upgrade("Range", reach)])
        r.update({"amountTitle": "Uses", "pickAmount": 0})
        return r
    if kind in FIREARMS:
        name, detail, group, price, damage, reach, clip = FIREARMS[kind]
        r = weapon(kind, name, detail, group, price,
                   [upgrade("Damage", damage), upgrade("Range", reach), upgrade("ClipSize", clip)])
        r.update({"isAmount": True, "amountTitle": "Bullets", "pickAmount": clip * 2 if clip <= 30 else clip})
        return r
    name, detail, group, price, title, portion, start, direct = CONSUMABLES[kind]
    return {"name": name, "type": kind, "weaponShortDetails": detail, "priceInCash": price, "uiGroup": group,
            "isDirectApply": direct, "videoPrice": 1, "isAmount": True, "amountTitle": title, "amount": start,
            "pickAmount": portion, "ivSprite": sprite(kind)}


assert set(TYPES) == set(MELEE) | set(FIREARMS) | set(CONSUMABLES) and len(TYPES) == len(MELEE) + len(FIREARMS) + len(
    CONSUMABLES), "every item type needs exactly one record"

def ordered(r):
    return {k: r[k] for k in FIELDS if k in r}


write("content/assets/InventoryDetail.json",
      {"type": "InventoryDetail", "fields": {"ivList": [ordered(record(t)) for t in TYPES]}})

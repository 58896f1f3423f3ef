"""The weapons the player carries, as the gameplay scene builds them and the
store previews their models."""

# (type, rig model, behaviour, damage, clip, reserve, seconds per shot, reload seconds, shot sound, pellets, spread)
# in carrying order: position 0 is the quick melee weapon, position 1 the one shown when nothing else is usable.
WEAPONS = [
    ("Bat", "Melee", "baseballbat", 40, 1, 0, 0.6, 0, "knife_swing_1", 1, 0.1),
    ("Pistol", "Pistol", "genericShooter", 35, 12, 144, 0.25, 1.4, "pistol_shot", 1, 0.035),  # the first gun: generous
    ("Revolver", "Pistol", "revolver", 60, 6, 36, 0.5, 2.2, "pistol_shot", 1, 0.04),
    ("Pistol2", "Pistol", "shield", 40, 15, 90, 0.22, 1.4, "pistol_shot", 1, 0.05),  # carried behind a riot shield
    ("Pistol3", "Pistol", "akimboShooter", 45, 17, 102, 0.2, 1.5, "pistol_shot", 1, 0.05),
    ("Pulser", "Smg", "pulser", 30, 30, 180, 0.1, 1.8, "smg_shot", 1, 0.07),
    ("Thumper", "Shotgun", "Thumper", 90, 2, 20, 0.6, 2.4, "shotgun_shot", 1, 0.05),
    ("Shotgun2", "Shotgun", "shotgun", 20, 6, 36, 0.8, 2.5, "shotgun_shot", 6, 0.12),
    ("SMG", "Smg", "genericShooter", 25, 30, 210, 0.08, 1.8, "smg_shot", 1, 0.08),
    ("PDR", "Smg", "genericShooter", 28, 35, 210, 0.075, 1.9, "smg_shot", 1, 0.08),
    ("SCrifle", "Rifle", "genericShooter", 40, 25, 150, 0.12, 2.0, "rifle_shot", 1, 0.06),
    ("SMG3", "Smg", "genericShooter", 30, 40, 240, 0.07, 2.0, "smg_shot", 1, 0.08),
    ("M64C", "Rifle", "genericShooter", 45, 30, 180, 0.1, 2.1, "rifle_shot", 1, 0.06),
    ("Slugger", "Shotgun", "slugger", 70, 8, 40, 0.5, 2.4, "shotgun_shot", 1, 0.04),
    ("Shotgun", "Shotgun", "shotgun", 22, 8, 48, 0.9, 2.6, "shotgun_shot", 8, 0.12),
    ("Blaster", "Shotgun", "blaster", 25, 5, 40, 0.7, 2.4, "shotgun_shot", 7, 0.1),
    ("HMG", "Rifle", "machinegun", 50, 60, 240, 0.09, 3.0, "rifle_shot", 1, 0.07),
    ("MiniGun", "Rifle", "minigun", 35, 100, 400, 0.05, 3.5, "smg_shot", 1, 0.09),
    ("AMRifle", "Sniper", "sniper", 150, 5, 30, 1.2, 3.0, "sniper_shot", 1, 0.02),
    ("Sniper", "Sniper", "sniper", 200, 5, 25, 1.4, 3.0, "sniper_shot", 1, 0.02),
    ("QK", "Rifle", "genericShooter", 55, 30, 180, 0.11, 2.2, "rifle_shot", 1, 0.06),
    ("CQ16", "Rifle", "genericShooter", 50, 30, 210, 0.09, 2.0, "rifle_shot", 1, 0.06),
    ("Carbine", "Rifle", "genericShooter", 60, 20, 140, 0.14, 2.0, "rifle_shot", 1, 0.05),
    ("RPG", "RocketLauncher", "RPG", 300, 1, 6, 1.0, 3.0, "rocket_launch", 1, 0.02),
    ("ChainSaw", "Melee", "chainsaw", 80, 1, 0, 0.5, 0, "knife_swing_2", 1, 0.1),
    ("Knife", "Melee", "knife", 35, 1, 0, 0.45, 0, "knife_swing_2", 1, 0.1),
]

# Carried beside them with no store item of its own: the bonus weapon of a
# mission (career.py). It swings like the bat and reads the bat's upgrades.
FLASHLIGHT = ("Bat", "Melee", "flashlight", 45, 1, 0, 0.6, 0, "knife_swing_1", 1, 0.1)
FLASHLIGHT_INDEX = len(WEAPONS)  # its place among the carried weapons

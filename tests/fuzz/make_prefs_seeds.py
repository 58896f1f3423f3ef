#!/usr/bin/python3
"""Writes the seed stores of the preference fuzz target (corpus/prefs): the
store's own table layout with values of every kind, as the game leaves it
(write-ahead log mode, checkpointed) and in rollback mode, plus an empty file."""
import os
import sqlite3
import sys

SCHEMA = ("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
          "kind INTEGER NOT NULL, value) WITHOUT ROWID")
ROWS = [("GameCash", 0, 600), ("GameXP", 0, 105), ("GameLevel", 0, 3), ("UnlockedMission", 0, 2),
        ("current Level", 0, 1), ("LifeLine", 1, 7.5), ("NamePref", 2, "Player"),
        ("RemoveAds", 2, "false"), ("Pistol", 0, 1), ("PistolBullets", 0, 24)]


def make(path, wal):
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=" + ("WAL" if wal else "DELETE"))
    db.execute(SCHEMA)
    db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", ROWS)
    db.commit()
    if wal:
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()
    for extra in ("-wal", "-shm"):
        if os.path.exists(path + extra):
            os.remove(path + extra)


folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "prefs")
os.makedirs(folder, exist_ok=True)
make(os.path.join(folder, "game-wal.sqlite3"), True)
make(os.path.join(folder, "game-rollback.sqlite3"), False)
open(os.path.join(folder, "empty"), "wb").close()

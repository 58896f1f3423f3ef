"""Writes a content data file the way every generator here does, so
regenerated files diff cleanly."""
import json


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

#!/usr/bin/env python3
"""Fails on any text of the sources that a translation lacks, and on any
translation left behind by a text that has gone.

Runs lupdate with the build's sources and options on copies of the .ts files,
so that a text new in the sources shows as unfinished even before the files
are brought up to date, and a text gone shows as obsolete. Then, in every
language:

- an unfinished message fails, unless the list of texts awaiting translation
  names it (and an entry of that list which is translated everywhere, or no
  longer in the sources, fails too, so that the list only shrinks);
- an obsolete ("vanished" or "obsolete") message fails;
- a translation fails that drops or adds a place marker (%1, %n) or that has
  a keyboard mnemonic (&) where the source has none, or none where it has one;
- a .ts file that differs from what lupdate makes of it fails: the files are
  to be brought up to the sources.

Usage: check_translations.py --lupdate LUPDATE --sources LIST_FILE
           --awaiting AWAITING_FILE [--option OPTION]... TS_FILE...
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SHOWN = 12  # messages listed for each fault; the rest are counted


def read_awaiting(path):
    """The (context, source) pairs of the list of texts awaiting translation."""
    awaiting = set()
    context = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                context = line[1:-1]
            elif context is None:
                sys.exit(f"{path}:{number}: a text before the first [CONTEXT] line")
            else:
                awaiting.add((context, line.replace("\\n", "\n")))
    return awaiting


def messages(path):
    """(context, source, comment, translation element, numerus) of every message."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield (name, message.findtext("source", ""), message.findtext("comment", ""),
                   message.find("translation"), message.get("numerus") == "yes")


def forms(translation, numerus):
    if numerus:
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


MARKER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def markers(text):
    return sorted(set(m.replace("L", "") for m in MARKER.findall(text)))


def mnemonics(text):
    """How many '&' mark a key: '&&' is a plain ampersand."""
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def show(text):
    text = text.replace("\n", "\\n")
    return text if len(text) <= 90 else text[:87] + "..."


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--awaiting", required=True)
    parser.add_argument("--option", action="append", default=[])
    parser.add_argument("ts_files", nargs="+")
    args = parser.parse_args()

    awaiting = read_awaiting(args.awaiting)
    faults = {}  # kind -> {message text -> [languages]}

    def fault(kind, language, context, source):
        faults.setdefault(kind, {}).setdefault(f"[{context}] {show(source)}", []).append(language)

    unfinished_somewhere = set()
    seen = set()
    stale_files = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in args.ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([args.lupdate, *args.option, "@" + args.sources, "-ts", *copies],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout)
            sys.exit("lupdate failed")

        for ts, copy in zip(args.ts_files, copies):
            language = os.path.basename(ts).rsplit(".", 1)[0].split("_", 1)[-1]
            with open(ts, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    stale_files.append(os.path.basename(ts))
            for context, source, _comment, translation, numerus in messages(copy):
                kind = translation.get("type") if translation is not None else "unfinished"
                key = (context, source)
                if kind in ("vanished", "obsolete"):
                    fault("obsolete: the sources no longer have this text", language, context, source)
                    continue
                seen.add(key)
                texts = forms(translation, numerus) if translation is not None else [""]
                if kind == "unfinished" or not all(texts):
                    unfinished_somewhere.add(key)
                    if key not in awaiting:
                        fault("unfinished: no translation", language, context, source)
                    continue
                for text in texts:
                    if markers(text) != markers(source):
                        fault("a place marker (%1, %n) dropped or added", language, context, source)
                    elif mnemonics(text) != min(mnemonics(source), 1):
                        fault("the mnemonic (&) missing or doubled", language, context, source)

    for context, source in sorted(awaiting):
        if (context, source) not in seen:
            fault("awaiting, but no longer in the sources: take it off the list", "all",
                  context, source)
        elif (context, source) not in unfinished_somewhere:
            fault("awaiting, but translated everywhere: take it off the list", "all",
                  context, source)

    for kind, found in faults.items():
        print(f"FAIL {kind} ({len(found)}):")
        for i, (text, languages) in enumerate(sorted(found.items())):
            if i == SHOWN:
                print(f"  ... and {len(found) - SHOWN} more")
                break
            print(f"  {text}  ({' '.join(languages)})")
    if stale_files:
        print("FAIL not as lupdate leaves them: " + " ".join(stale_files))
    if faults or stale_files:
        print("Bring the files up to the sources with "
              "'cmake --build build --target update_translations', then translate "
              "(linguist translations/huefinder_CODE.ts) or name the text in "
              + os.path.relpath(args.awaiting) + ".")
        return 1
    print(f"{len(args.ts_files)} translations, every text translated or awaiting "
          f"({len(awaiting)} awaiting)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

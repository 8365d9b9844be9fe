#!/usr/bin/python3
"""A teacher without a mouse makes a crossword from a fresh start, with the keyboard alone.

Ten words go in through the word entry, Best Layout lays them out, the word it leaves out (and
any other) and one more word are placed by hand with the grid's cursor, every word gets its clue
in the clue window, the puzzle prints with its answer sheet to a PDF file and is saved. Every
step is a key press (xdotool key: the X server's keyboard, no pointer event at all); what the
program shows is read through AT-SPI, as a screen reader reads it. Checks the PDF and the saved
file at the end.

Run inside scripts/desktop-session.sh:
    scripts/desktop-session.sh /usr/bin/python3 scripts/keyboard-walk.py PROGRAM [OUTPUT_FOLDER]
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_driver import Program, key, press, pyatspi, screenshot, type_text, wait_for, walk  # noqa: E402

# Nine words typed and laid out by Best Layout (any it leaves out are placed by hand from the
# Unused tab); the tenth is placed by hand through Manual Mode.
WORDS = [
    ("PLANET", "A world that circles a star"),
    ("COMET", "An icy visitor with a tail"),
    ("ORBIT", "The path around a sun"),
    ("ROCKET", "It carries astronauts up"),
    ("METEOR", "A shooting star"),
    ("CRATER", "A hole left by a strike"),
    ("TELESCOPE", "It makes far things look near"),
    ("ASTRONAUT", "A traveller in space"),
    ("JAZZ", "Music born in New Orleans"),
]
BY_HAND = ("MOON", "It lights the night sky")
CLUES = dict(WORDS + [BY_HAND])


def grid(p):
    return wait_for("the grid", lambda: p.find(p.wait_main(), pyatspi.ROLE_TABLE, "Puzzle Grid"))


def free_row(p, length):
    """A row of the grid with no letter in it or beside it, long enough for the word."""
    table = grid(p).queryTable()
    rows, columns = table.nRows, table.nColumns
    if length > columns:
        raise RuntimeError("no room for a word of %d letters" % length)
    empty = []
    for r in range(rows):
        empty.append(all(table.getAccessibleAt(r, c).name == "empty" for c in range(columns)))
    for r in range(rows):
        if empty[r] and (r == 0 or empty[r - 1]) and (r == rows - 1 or empty[r + 1]):
            return r + 1
    raise RuntimeError("no free row in the grid")


def focus_word_entry(p):
    key("alt+w")


def place_waiting_word(p, word):
    """With a word waiting, Tab from the word entry to the grid, turn it across, take the cursor
    to the first square of a free row and place it there."""
    placed = tab_counts(p)["Wordlist"]
    row = free_row(p, len(word))
    focus_word_entry(p)
    key("Tab")
    wait_for("the grid's focus", lambda: grid(p).getState().contains(pyatspi.STATE_FOCUSED))
    description = grid(p).description
    if "going Across" not in description:
        key("space")  # turns it across
    key("Home", *(["Up"] * 20), *(["Down"] * (row - 1)))
    key("Return")
    wait_for("%s placed" % word, lambda: tab_counts(p)["Wordlist"] == placed + 1)


def tab_counts(p):
    tabs = wait_for("the list tabs", lambda: [o for o in walk(p.wait_main()) if o.getRole() == pyatspi.ROLE_PAGE_TAB])
    return {t.name.split(" (")[0]: int(t.name.split("(")[1].rstrip(")")) for t in tabs}


def unused_words(p):
    lists = [o for o in walk(p.wait_main()) if o.getRole() == pyatspi.ROLE_LIST and o.name == "Unused"]
    return [lists[0].getChildAtIndex(i).name for i in range(lists[0].childCount)] if lists else []


def main():
    program = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="keyboard-walk-")
    os.makedirs(out, exist_ok=True)
    pdf = os.path.join(out, "crossword.pdf")
    saved = os.path.join(out, "crossword.qvx")
    # Files of an earlier walk go first: the walk writes new ones, with no question to overwrite.
    for old in (pdf, saved):
        if os.path.exists(old):
            os.remove(old)
    p = Program(program)
    by_hand = 0
    try:
        p.wait_main()
        # The word entry has the focus at start, its hint selected: typing replaces it.
        for word, _ in WORDS:
            type_text(word)
            key("Return")
        wait_for("nine words in the lists", lambda: sum(tab_counts(p).values()) == len(WORDS))

        # Best Layout, from its shortcut; the strip along the bottom says when it is done.
        key("ctrl+j")
        wait_for("Best Layout's result", lambda: any(
            o.getRole() == pyatspi.ROLE_LABEL and o.name.startswith("Best Layout:") for o in walk(p.wait_main())), 120)

        by_hand = 1  # the tenth word, below
        # Every word left out goes in by hand: Return on it in the unused list does what a drag
        # to the grid does.
        while tab_counts(p).get("Unused", 0) > 0:
            word = unused_words(p)[0]
            focus_word_entry(p)
            key("Tab", "Tab")  # the grid, then the word list
            key("ctrl+Tab")    # the unused list
            key("Down", "Return")
            p.wait_window("Manual")
            key("Return")      # OK: the word waits for its square
            p.wait_main()
            place_waiting_word(p, word)
            by_hand += 1

        # The tenth word, through Manual Mode.
        key("ctrl+m")
        p.wait_window("Manual")
        type_text(BY_HAND[0])
        key("Return")
        p.wait_main()
        place_waiting_word(p, BY_HAND[0])
        counts = tab_counts(p)
        if counts.get("Wordlist") != len(WORDS) + 1 or counts.get("Unused") != 0:
            raise RuntimeError("not every word was placed: %r" % counts)

        # The clues, one after another: Return takes the next.
        key("ctrl+shift+e")
        window = p.wait_window("Clue")
        answer = wait_for("the answer field", lambda: p.find(window, pyatspi.ROLE_TEXT, "Answer:"))
        for _ in range(len(WORDS) + 1):
            word = answer.queryText().getText(0, -1)
            type_text(CLUES[word])
            key("Return")
        p.press_button(window, "OK")
        p.wait_main()

        # Print with the answer sheet, to a PDF file.
        key("ctrl+p")
        window = p.wait_window("Printing Options")
        solution = p.find(window, pyatspi.ROLE_CHECK_BOX, "Solution")
        if not solution.getState().contains(pyatspi.STATE_CHECKED):
            press(solution)
        key("Return")
        window = p.wait_window("Print")
        key("alt+f", "ctrl+a")
        type_text(pdf)
        key("Return")
        p.wait_main()
        wait_for("the PDF", lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 60)

        # Save.
        key("ctrl+s")
        p.wait_window("Save")
        key("ctrl+a")
        type_text(saved)
        key("Return")
        wait_for("the saved puzzle", lambda: os.path.exists(saved) and os.path.getsize(saved) > 0, 60)
    except Exception:
        screenshot(os.path.join(out, "failed.png"))
        raise
    finally:
        p.close()

    check_results(pdf, saved)
    print("keyboard-only walk: ten words with clues laid out, %d placed by hand, printed with answers to %s "
          "and saved to %s, without a pointer event" % (by_hand, pdf, saved))


def check_results(pdf, saved):
    pages = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    count = int([line.split()[1] for line in pages.splitlines() if line.startswith("Pages:")][0])
    if count < 2:
        raise RuntimeError("the PDF has %d page, not the puzzle and its answers" % count)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    flat = " ".join(text.split())
    for clue in CLUES.values():
        if clue not in flat:
            raise RuntimeError("the printed puzzle lacks the clue %r" % clue)
    answers = text.split("\f")[-2] if "\f" in text else text
    letters = "".join(c for c in answers if c.isalpha())
    if len(letters) < sum(len(w) for w in CLUES) // 2:
        raise RuntimeError("the answer sheet shows no letters")
    with open(saved, encoding="utf-8", errors="replace") as f:
        content = f.read()
    for word, clue in CLUES.items():
        if word not in content or clue not in content:
            raise RuntimeError("the saved puzzle lacks %s / %s" % (word, clue))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Finds lambdas that capture by value written inside a co_await expression.

GCC 12 destroys the by-value captures of such a lambda twice when the awaited
call takes it as an argument, which releases shared objects early (a Ref or a
shared_ptr then points at freed memory). Captures of `this` and by reference
are plain pointers and safe. Name the lambda in a local first, then await the
call. Prints each place and exits 1 when there is one.
"""
import re
import sys
from pathlib import Path

LAMBDA = re.compile(r"\[([^\[\]]*)\]\s*(\([^()]*\))?\s*(mutable\s*)?(->[^{;]*)?\{")


def copies_a_value(captures):
    for capture in (c.strip() for c in captures.split(",")):
        if capture and capture != "this" and not capture.startswith("&"):
            return True
    return False


def without_comments(text):
    # Comments become spaces (newlines kept) so that line numbers stay right.
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


def statements_with_co_await(text):
    for match in re.finditer(r"\bco_await\b", text):
        end = text.find(";", match.start())
        if end < 0:
            continue
        yield match.start(), text[match.start():end]


def main(roots):
    found = 0
    for root in roots:
        for path in sorted(Path(root).rglob("*.cpp")) + sorted(Path(root).rglob("*.h")):
            text = without_comments(path.read_text(encoding="utf-8", errors="replace"))
            for start, statement in statements_with_co_await(text):
                if any(copies_a_value(m.group(1)) for m in LAMBDA.finditer(statement)):
                    line = text.count("\n", 0, start) + 1
                    print(f"{path}:{line}: a lambda capturing by value inside co_await; name it in a local first")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src", "tests"]))

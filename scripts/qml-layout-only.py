"""Tells whether a reformatted QML document says what the original said: the same names, literals and
operators, and every comment before the same code. qmlformat changes more than layout on some
constructs (it drops a call's spread, rounds numbers to six digits, moves comments out of literals);
what it may change freely is ignored: brackets, separators, "return" of a written-out arrow function,
quotes around keys, a shorthand property written out, and the order of an object's members.
Usage: qml-layout-only.py ORIGINAL FORMATTED [ORIGINAL FORMATTED...]; names each original whose
formatted form differs, with what differs, and exits 1 if any does."""
import collections
import re
import sys

IDENTIFIER = re.compile(r"[A-Za-z_$\u00c0-\uffff][\w$\u00c0-\uffff]*")
NUMBER = re.compile(r"0[xX][0-9a-fA-F]+|(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?")
PUNCTUATORS = sorted(""">>>= ... === !== **= <<= >>= >>> ?. ?? => == != <= >= && || ++ -- += -= *= /= %=
    &= |= ^= << >> ** { } ( ) [ ] ; , < > + - * / % & | ^ ! ~ ? : = . @""".split(), key=len, reverse=True)
LAYOUT = {"{", "}", "(", ")", ";", ",", "return"}
# After these a slash starts a regular expression, not a division.
BEFORE_REGEX = {"return", "typeof", "case", "in", "of", "new", "delete", "void", "throw", "else", "do"}


def quoted_end(text, start):
    """The index just past the string, template or regular expression that starts at start."""
    quote, i, in_class = text[start], start + 1, False
    while True:
        c = text[i]
        if c == "\\":
            i += 2
            continue
        if quote == "/" and c in "[]":
            in_class = c == "["
        elif c == quote and not in_class:
            return i + 1
        i += 1


def tokens_and_comments(text):
    """The document's tokens as (kind, value), and its comments as (text, index of the next token)."""
    tokens, comments, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i) % (len(text) + 1)
            comments.append((text[i + 2:end].strip(), len(tokens)))
            i = end
        elif text.startswith("/*", i):
            end = text.index("*/", i) + 2
            comments.append((" ".join(text[i + 2:end - 2].split()), len(tokens)))
            i = end
        elif c in "\"'`" or (c == "/" and regex_may_follow(tokens)):
            end = quoted_end(text, start=i)
            if c == "/":
                end = IDENTIFIER.match(text, end).end() if IDENTIFIER.match(text, end) else end
            tokens.append(("text", text[i + 1:end - 1] if c != "/" else text[i:end]))
            i = end
        elif c.isdigit() or (c == "." and text[i + 1:i + 2].isdigit()):
            match = NUMBER.match(text, i)
            tokens.append(("number", float.fromhex(match[0]) if match[0][:2].lower() == "0x" else float(match[0])))
            i = match.end()
        elif IDENTIFIER.match(text, i):
            match = IDENTIFIER.match(text, i)
            tokens.append(("name", match[0]))
            i = match.end()
        else:
            punctuator = next(p for p in PUNCTUATORS if text.startswith(p, i))
            tokens.append(("operator", punctuator))
            i += len(punctuator)
    return tokens, comments


def regex_may_follow(tokens):
    if not tokens:
        return True
    kind, value = tokens[-1]
    if kind == "name":
        return value in BEFORE_REGEX
    return kind == "operator" and value not in (")", "]", "}")


def meaning(text):
    """What must survive a reformat: the tokens as a multiset, and each comment with the token after it."""
    tokens, comments = tokens_and_comments(text)
    kept, index_after = [], []
    for index, (kind, value) in enumerate(tokens):
        index_after.append(len(kept))
        following = tokens[index + 1] if index + 1 < len(tokens) else None
        if kind == "text" and following == ("operator", ":") and IDENTIFIER.fullmatch(value):
            kind = "name"  # a quoted key
        if value in LAYOUT and kind != "text":
            continue
        if kept[-2:] == [(kind, value), ("operator", ":")] and kind == "name":
            kept.pop()  # a shorthand property written out: "x: x" reads as "x"
            continue
        kept.append((kind, value))
    index_after.append(len(kept))
    anchored = collections.Counter(
        (comment, kept[index_after[position]] if index_after[position] < len(kept) else None)
        for comment, position in comments)
    return collections.Counter(kept), anchored


def differences(original, formatted):
    tokens_before, comments_before = meaning(original)
    tokens_after, comments_after = meaning(formatted)
    found = []
    for what, before, after in (("code", tokens_before, tokens_after), ("comment", comments_before, comments_after)):
        lost, gained = before - after, after - before
        if lost or gained:
            found.append(f"{what} lost {sorted(lost.elements(), key=str)[:5]} gained {sorted(gained.elements(), key=str)[:5]}")
    return found


if __name__ == "__main__":
    pairs = list(zip(sys.argv[1::2], sys.argv[2::2]))
    differing = False
    for original_path, formatted_path in pairs:
        with open(original_path, encoding="utf-8") as original, open(formatted_path, encoding="utf-8") as formatted:
            found = differences(original.read(), formatted.read())
        if found:
            print(f"{original_path}: {'; '.join(found)}")
            differing = True
    sys.exit(1 if differing else 0)

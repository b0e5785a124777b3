# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A row with brackets as the tests that drive the real program read it:
its value, and which operators the child may choose now, each with the
question it asks and its answer.

A row is a list of signs as the board shows them: whole numbers, the
operators of expression.py, the brackets "(", ")", "[", "]", "{", "}" and
"=" at the end. Round brackets are worked first, then square, then curly,
then the rest; within a group x and : first, then + and - from its start.
"""
import expression

OPENING = {"(": ")", "[": "]", "{": "}"}
CLOSING = {close: open_ for open_, close in OPENING.items()}
# The order the pairs are worked in.
SHAPES = ("(", "[", "{")


def _tokens(signs):
    if expression.EQUALS in signs:
        signs = signs[:signs.index(expression.EQUALS)]
    return list(signs)


def value(signs):
    """The exact value of the row, each group worked by expression.value()."""
    stack = [[]]
    for sign in _tokens(signs):
        if sign in OPENING:
            stack.append([])
        elif sign in CLOSING:
            inner = stack.pop()
            stack[-1].append(str(_group_value(inner)))
        else:
            stack[-1].append(sign)
    if len(stack) != 1:
        raise ValueError("unbalanced brackets: %s" % " ".join(signs))
    return _group_value(stack[0])


def _group_value(tokens):
    # expression.value refuses a division that is not exact.
    return expression.value(tokens)


def _groups(tokens):
    """Each group as the indices of its own signs: the inside of every pair
    with its shape, then the top level ("")."""
    groups, stack = [], [("", [])]
    for i, sign in enumerate(tokens):
        if sign in OPENING:
            stack.append((sign, []))
        elif sign in CLOSING:
            shape, inside = stack.pop()
            groups.append((shape, inside))
            stack[-1][1].append(None)  # the pair stands as one number there
        else:
            stack[-1][1].append(i)
    groups.append(stack[0])
    return groups


def allowed(signs):
    """[(index, question caption, answer)] of every operator the rules let
    the child choose now, index into the row's signs."""
    tokens = _tokens(signs)
    groups = _groups(tokens)
    worked = next((shape for shape in SHAPES if any(s == shape for s, _ in groups)), "")
    choices = []
    for shape, inside in groups:
        if shape == worked:
            choices.extend(_allowed_in(tokens, inside))
    return choices


def _allowed_in(tokens, inside):
    # A worked group holds no pair: its signs alternate number, operator.
    numbers = [int(tokens[i]) for i in inside[0::2]]
    ops = inside[1::2]
    caption = lambda sign: expression.OPERATORS[sign].caption  # noqa: E731
    if any(tokens[i] in expression.FIRST for i in ops):
        return [(i, "%d %s %d =" % (numbers[k], caption(tokens[i]), numbers[k + 1]),
                 expression.operate(numbers[k], tokens[i], numbers[k + 1]))
                for k, i in enumerate(ops) if tokens[i] in expression.FIRST]
    choices, running = [], numbers[0]
    for k, i in enumerate(ops):
        running = expression.operate(running, tokens[i], numbers[k + 1])
        if k == 0:
            question = "%d %s %d =" % (numbers[0], caption(tokens[i]), numbers[1])
        else:
            question = "... %s %d =" % (caption(tokens[i]), numbers[k + 1])
        choices.append((i, question, running))
    return choices


def is_bracket(sign):
    return sign in OPENING or sign in CLOSING


def is_operator(sign):
    return sign in expression.OPERATORS


WORDS = {"(": "parentesi tonda aperta", ")": "parentesi tonda chiusa",
         "[": "parentesi quadra aperta", "]": "parentesi quadra chiusa",
         "{": "parentesi graffa aperta", "}": "parentesi graffa chiusa"}


def word(sign):
    """How a sign is spoken: a bracket as its name, the rest as expression.word()."""
    return WORDS.get(sign) or expression.word(sign)


def spoken_question(signs, index, question):
    """The question of the operator at index as it is heard: its caption in
    words, "..." said "dall'inizio", "dall'inizio della parentesi" inside a pair."""
    tokens = _tokens(signs)
    depth = sum(1 if s in OPENING else -1 if s in CLOSING else 0 for s in tokens[:index])
    start = "dall'inizio della parentesi" if depth else "dall'inizio"
    out = []
    for part in question.split():
        if part == "...":
            out.append(start)
        elif part == "=":
            out.append("uguale")
        else:
            sign = next((s for s, o in expression.OPERATORS.items() if o.caption == part), None)
            out.append(expression.OPERATORS[sign].word if sign else part)
    return " ".join(out)

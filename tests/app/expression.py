# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The expression on the board as the tests that drive the real program
read it, and what its operations come to.

A row is a list of captions as a screen reader hears them: whole numbers,
the operators as their mathematical signs ("+", "\u2212", "\u00d7",
"\u00f7") and "=" at the end. Every test that needs the answer to a
question, or the result of an exercise, asks value() or first_step(): the
program is checked against this one reading of the order of operations,
never against a second one written beside it.
"""
import collections

PLUS, MINUS, TIMES, DIVIDED, EQUALS = "+", "\u2212", "\u00d7", "\u00f7", "="


def _divide(a, b):
    # The exercise only ever holds exact divisions: anything else on the
    # board is a fault of the program, not a case to round.
    if b == 0 or a % b:
        raise ValueError("%d %s %d is not an exact division" % (a, DIVIDED, b))
    return a // b


# One operator of the board: the character its cell's caption and the
# question panel show, the word Italian speech uses, and what it does.
Operator = collections.namedtuple("Operator", "caption word apply")
OPERATORS = {
    PLUS: Operator("+", "più", lambda a, b: a + b),
    MINUS: Operator("-", "meno", lambda a, b: a - b),
    TIMES: Operator("x", "per", lambda a, b: a * b),
    DIVIDED: Operator(":", "diviso", _divide),
}
# Worked before the others, each on its own two operands.
FIRST = (TIMES, DIVIDED)


def word(caption):
    """How a caption is spoken: an operator or "=" as its word, a number as itself."""
    if caption == EQUALS:
        return "uguale"
    return OPERATORS[caption].word if caption in OPERATORS else caption


def operate(a, sign, b):
    return OPERATORS[sign].apply(a, b)


def _split(captions):
    """The numbers and the signs of a row, up to its "=" if it has one."""
    if EQUALS in captions:
        captions = captions[:captions.index(EQUALS)]
    numbers = [int(n) for n in captions[0::2]]
    signs = list(captions[1::2])
    if len(numbers) != len(signs) + 1 or any(s not in OPERATORS for s in signs):
        raise ValueError("not an expression: %s" % " ".join(captions))
    return numbers, signs


def value(captions):
    """The value of the row's expression: multiplications and divisions
    first, then additions and subtractions from the left."""
    numbers, signs = _split(captions)
    terms, additive = [numbers[0]], []
    for sign, n in zip(signs, numbers[1:]):
        if sign in FIRST:
            terms[-1] = operate(terms[-1], sign, n)
        else:
            additive.append(sign)
            terms.append(n)
    total = terms[0]
    for sign, n in zip(additive, terms[1:]):
        total = operate(total, sign, n)
    return total


def leading_value(captions, k):
    """The value of the row's first k operations, worked from the left: what
    choosing its k-th operator asks for in a row of additions and
    subtractions."""
    numbers, signs = _split(captions)
    if any(s in FIRST for s in signs[:k]):
        raise ValueError("a multiplication or division among the first %d operations" % k)
    total = numbers[0]
    for sign, n in zip(signs[:k], numbers[1:k + 1]):
        total = operate(total, sign, n)
    return total


def first_step(captions):
    """The column of the operation a choice in row 1 is accepted for first,
    and its answer: the first multiplication or division, or, when there is
    none, the first operation."""
    numbers, signs = _split(captions)
    for i, sign in enumerate(signs):
        if sign in FIRST:
            return 2 * i + 2, operate(numbers[i], sign, numbers[i + 1])
    return 2, operate(numbers[0], signs[0], numbers[1])

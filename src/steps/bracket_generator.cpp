// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/bracket_generator.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace quorvi {
namespace {

// Drafts tried before the plain expression; each is kept with a probability
// of about one half, so the plain one is hardly ever needed.
constexpr int kDrafts = 64;

// A part of a draft with its value: a group's content, a pair with its
// brackets, a term.
struct Piece {
  BracketExpression tokens;
  std::int32_t value = 0;
  bool isNumber() const { return tokens.size() == 1 && tokens[0].kind == Token::Kind::Number; }
};

// The pairs a group holds directly, by shape.
struct Children {
  std::array<BracketShape, 2> shapes{};
  int count = 0;
  void add(BracketShape shape) { shapes[static_cast<std::size_t>(count++)] = shape; }
};

// Every draw is a statement of its own, or one argument alone, so their
// order is the same under every compiler and a scripted source reproduces
// an exercise.
class BracketGenerator {
 public:
  BracketGenerator(int level, RandomSource& random)
      : level_(level), n_(kBracketLevels[static_cast<std::size_t>(level)]), random_(random) {}

  BracketExpression generate() {
    for (int draft = 0; draft < kDrafts; ++draft) {
      if (std::optional<BracketExpression> row = tryDraft()) return *row;
    }
    return plainExpression();
  }

 private:
  std::int32_t draw(std::int32_t from, std::int32_t to) { return random_.R(to - from + 1) + from; }
  bool chance(std::int32_t oneIn) { return random_.R(oneIn) == 0; }

  std::optional<BracketExpression> tryDraft() {
    const std::optional<Piece> top = content(topChildren(), true);
    if (!top || top->tokens.size() > BracketExpression::kMostTokens) return std::nullopt;
    if (!everyPairMatters(top->tokens)) return std::nullopt;
    return top->tokens;
  }

  Children topChildren() {
    Children children;
    if (level_ == 0) {
      children.add(BracketShape::Round);
      if (chance(2)) children.add(BracketShape::Round);
    } else {
      children.add(level_ == 1 ? BracketShape::Square : BracketShape::Curly);
      if (level_ == 1 && chance(3)) children.add(BracketShape::Round);
    }
    return children;
  }

  Children childrenOf(BracketShape shape) {
    Children children;
    // A curly pair leaves room in a row for one square and one round pair.
    if (shape == BracketShape::Square) {
      children.add(BracketShape::Round);
      if (level_ == 1 && chance(3)) children.add(BracketShape::Round);
    } else if (shape == BracketShape::Curly) {
      children.add(BracketShape::Square);
    }
    return children;
  }

  std::optional<Piece> pair(BracketShape shape) {
    std::optional<Piece> inside = content(childrenOf(shape), false);
    if (!inside) return std::nullopt;
    Piece piece;
    piece.value = inside->value;
    piece.tokens.push(Token::bracket({shape, true}));
    if (!piece.tokens.append(inside->tokens) || !piece.tokens.push(Token::bracket({shape, false})))
      return std::nullopt;
    return piece;
  }

  // One term of a group: a number, a pair, or two items joined by x or :
  // with the group's pair `child` (-1: none) on one side.
  struct TermPlan {
    int child = -1;
    bool multiplicative = false;
    bool childLeft = false;
  };
  struct GroupPlan {
    std::array<TermPlan, 4> terms{};
    int count = 0;
    // At a random place among the terms planned so far.
    void insert(const TermPlan& term, int at) {
      for (int t = count; t > at; --t)
        terms[static_cast<std::size_t>(t)] = terms[static_cast<std::size_t>(t - 1)];
      terms[static_cast<std::size_t>(at)] = term;
      ++count;
    }
  };

  // A group: terms joined by + and -. A pair only matters as a factor, a
  // divisor, a dividend or after a -, so most pairs go beside an x or :.
  // Two items at least, so no pair holds a single number and the row is
  // never one pair.
  std::optional<Piece> content(const Children& children, bool top) {
    std::array<std::optional<Piece>, 2> pairs;
    GroupPlan plan;
    for (int k = 0; k < children.count; ++k) {
      pairs[static_cast<std::size_t>(k)] = pair(children.shapes[static_cast<std::size_t>(k)]);
      if (!pairs[static_cast<std::size_t>(k)]) return std::nullopt;
      const bool multiplicative = !chance(4);
      const bool childLeft = chance(2);
      plan.insert({k, multiplicative, childLeft}, random_.R(plan.count + 1));
    }
    // A pair whose own level has no + or - matters only as a divisor.
    const int numbers = children.count == 0 ? 2 + (level_ < 2 && chance(4) ? 1 : 0) : top ? random_.R(2) : 1;
    for (int k = 0; k < numbers; ++k) {
      const bool multiplicative = chance(4);
      plan.insert({-1, multiplicative, false}, random_.R(plan.count + 1));
    }
    if (plan.count == 1 && !plan.terms[0].multiplicative) plan.terms[0].multiplicative = true;
    Piece group;
    for (int t = 0; t < plan.count; ++t) {
      const TermPlan& term = plan.terms[static_cast<std::size_t>(t)];
      const Piece* child = term.child < 0 ? nullptr : &*pairs[static_cast<std::size_t>(term.child)];
      std::optional<Piece> piece = term.multiplicative ? product(child, term.childLeft) : single(child);
      if (!piece || !addTerm(group, *piece, t == 0)) return std::nullopt;
      if (group.tokens.size() > BracketExpression::kMostTokens) return std::nullopt;
    }
    return group;
  }

  std::optional<Piece> single(const Piece* pairPiece) {
    if (pairPiece) return *pairPiece;
    return number(draw(1, n_.numberMax));
  }

  static Piece number(std::int32_t value) {
    Piece piece;
    piece.tokens.push(Token::number(value));
    piece.value = value;
    return piece;
  }

  static Piece joined(const Piece& a, OperatorKind op, const Piece& b) {
    Piece term = a;
    term.value = op == kTimes ? a.value * b.value : a.value / b.value;
    term.tokens.push(Token::oper(op));
    term.tokens.append(b.tokens);
    return term;
  }

  // Two items joined by x or :, `child` (nullptr: none) on one side and a
  // number on the other, drawn so the division is exact and the value stays
  // within kBracketValueMax; nothing when neither can be.
  std::optional<Piece> product(const Piece* child, bool childLeft) {
    if (!child) {
      if (chance(2)) {
        const Piece a = number(draw(1, n_.factorMax));
        return joined(a, kTimes, number(draw(1, n_.factorMax)));
      }
      const Piece divisor = number(draw(2, n_.divisorMax));
      return joined(number(draw(2, n_.divisorMax) * divisor.value), kDivide, divisor);
    }
    const std::int32_t v = child->value;
    const std::int32_t factorTop = std::min(n_.factorMax, kBracketValueMax / std::max(v, 1));
    const bool canMultiply = factorTop >= 2;
    const bool canDivide = childLeft ? divisorCount(v) > 0 : v >= 2 && v <= n_.numberMax;
    if (!canMultiply && !canDivide) return std::nullopt;
    if (canMultiply && (!canDivide || chance(2))) {
      const Piece factor = number(draw(2, factorTop));
      return childLeft ? joined(*child, kTimes, factor) : joined(factor, kTimes, *child);
    }
    if (childLeft) return joined(*child, kDivide, number(divisorOf(v)));
    const std::int32_t most = n_.numberMax / v;
    return joined(number(draw(most >= 2 ? 2 : 1, most) * v), kDivide, *child);
  }

  std::int32_t divisorCount(std::int32_t value) const {
    std::int32_t count = 0;
    for (std::int32_t d = 2; d <= n_.divisorMax; ++d) count += value % d == 0 ? 1 : 0;
    return count;
  }

  // One of the divisors from 2 to divisorMax that divide `value` exactly;
  // there is one.
  std::int32_t divisorOf(std::int32_t value) {
    std::int32_t pick = random_.R(divisorCount(value));
    for (std::int32_t d = 2; d <= n_.divisorMax; ++d) {
      if (value % d == 0 && pick-- == 0) return d;
    }
    return 0;
  }

  // A + or - and the term after it. A subtrahend bigger than the value so
  // far is drawn again below it when it is a number, so nothing falls below
  // 0 and no difference is 0 by force; else the - turns into a +.
  bool addTerm(Piece& group, Piece& term, bool first) {
    if (first) {
      group = term;
      return true;
    }
    // After a pair, mostly a -: a pair after a + changes nothing.
    bool plus = term.isNumber() ? chance(2) : chance(4);
    if (!plus && term.value > group.value) {
      if (term.isNumber() && group.value >= 2) {
        term = number(draw(1, group.value - 1));
      } else {
        plus = true;
      }
    }
    group.value = plus ? group.value + term.value : group.value - term.value;
    if (group.value > kBracketValueMax) return false;
    return group.tokens.push(Token::oper(plus ? kPlus : kMinus)) && group.tokens.append(term.tokens);
  }

  // Taking a pair away changes the value (or leaves no whole value).
  static bool everyPairMatters(const BracketExpression& row) {
    const Fraction value = exactValueOf(row);
    for (int open = 0; open < row.size(); ++open) {
      if (row[open].kind != Token::Kind::Open) continue;
      const BracketGroup group = groupOf(row, open + 1);
      BracketExpression without;
      for (int j = 0; j < row.size(); ++j) {
        if (j != open && j != group.last + 1) without.push(row[j]);
      }
      if (exactValueOf(without) == value) return false;
    }
    return true;
  }

  // (a + b) x c, inside [ ... + d ] x e, inside { ... + f } x g: each pair
  // multiplied by 2 or 3 after a sum, so it always matters, and the values
  // stay below 600.
  BracketExpression plainExpression() {
    BracketExpression row;
    const std::array<BracketShape, 3> shapes{BracketShape::Curly, BracketShape::Square, BracketShape::Round};
    for (int k = 2 - level_; k < 3; ++k)
      row.push(Token::bracket({shapes[static_cast<std::size_t>(k)], true}));
    row.push(Token::number(draw(1, 9)));
    row.push(Token::oper(kPlus));
    row.push(Token::number(draw(1, 9)));
    for (int k = 2; k >= 2 - level_; --k) {
      row.push(Token::bracket({shapes[static_cast<std::size_t>(k)], false}));
      row.push(Token::oper(kTimes));
      row.push(Token::number(draw(2, 3)));
      if (k > 2 - level_) {
        row.push(Token::oper(kPlus));
        row.push(Token::number(draw(1, 9)));
      }
    }
    return row;
  }

  int level_;
  const BracketLevel& n_;
  RandomSource& random_;
};

}  // namespace

BracketExpression generateBracketExpression(int level, RandomSource& random) {
  return BracketGenerator(level, random).generate();
}

}  // namespace quorvi

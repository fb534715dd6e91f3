// The search for narrow ranges. For every point value a and every pair of
// k and s, a table holds the directions u that make a, u, b = a + s*u and
// w = k*u a proper component of an exercise; the walk then only combines
// components whose values stay apart. Values are kept as offsets from the
// lower bound, one bit each; a pair is numbered (k - lower) * width +
// (s - lower), so ascending numbers follow the loop order of k and then s.
#include "search/narrow_range_search.h"

#include <bit>

namespace {

constexpr int max_width = static_cast<int>(narrow_range_width);
constexpr int max_pairs = max_width * max_width;
constexpr int max_words = (max_pairs + 63) / 64;

using Values = std::uint32_t; // a set of values, one bit per offset

// A set of pairs of k and s, one bit each.
struct PairSet {
    std::uint64_t words[max_words];
};

// What the walk looks up instead of working it out again and again.
struct Tables {
    ValueRange range;
    int width; // values in the range
    int words; // words of a PairSet in use
    // directions[a][p]: every u that makes a proper component with the
    // point a and the pair p: a, u, b and w four different nonzero values
    // in range, with s != 0 and k != 1.
    Values directions[max_width][max_pairs];
    // components[a][u]: every pair p with u in directions[a][p].
    PairSet components[max_width][max_width];
    Values any_direction[max_width];   // every u with some pair, for a
    PairSet any_pair[max_width];       // every pair with some u, for a
    std::int64_t factor[max_pairs];    // k of each pair
    std::int64_t parameter[max_pairs]; // s of each pair
};

std::int64_t value_at(const Tables &t, int offset)
{
    return t.range.lower + offset;
}

Values bit(std::int64_t offset)
{
    return Values{1} << offset;
}

// Calls `visit` with every value of `set`, in ascending order, until it
// returns false.
template <class F>
void for_each_value(Values set, F visit)
{
    for (; set != 0; set &= set - 1)
        if (!visit(std::countr_zero(set)))
            return;
}

void add(PairSet &set, int pair)
{
    set.words[pair / 64] |= std::uint64_t{1} << (pair % 64);
}

// The directions u that make a proper component with the point a and the
// pair k, s: a, u, b = a + s*u and w = k*u four different nonzero values
// in range, with s != 0 and k != 1. `reach_w` holds the u that keep w in
// range and `reach_b` those that keep b in range and nonzero.
Values proper_directions(const Tables &t, int a, int p, Values reach_w,
                         Values reach_b)
{
    const std::int64_t av = value_at(t, a);
    const std::int64_t k = t.factor[p];
    const std::int64_t s = t.parameter[p];
    if (av == 0 || k == 0 || k == 1 || s == 0)
        return 0;
    Values found = reach_w & reach_b & ~bit(a);
    for_each_value(found, [&](int u) {
        std::int64_t uv = value_at(t, u);
        std::int64_t w = k * uv;
        std::int64_t b = av + s * uv;
        if (w == av || b == uv || b == w)
            found &= ~bit(u);
        return true;
    });
    return found;
}

// The directions u != 0 for which base + factor*u lies in range and is
// not 0.
Values reachable(const Tables &t, std::int64_t base, std::int64_t factor)
{
    Values found = 0;
    for (int u = 0; u < t.width; u++) {
        std::int64_t uv = value_at(t, u);
        std::int64_t v = base + factor * uv;
        if (uv != 0 && v != 0 && in_range(v, t.range))
            found |= bit(u);
    }
    return found;
}

void fill_tables(Tables &t, ValueRange range)
{
    t.range = range;
    t.width = static_cast<int>(width(range));
    t.words = (t.width * t.width + 63) / 64;
    for (int p = 0; p < t.width * t.width; p++) {
        t.factor[p] = value_at(t, p / t.width);
        t.parameter[p] = value_at(t, p % t.width);
    }
    Values reach_w[max_width];
    for (int k = 0; k < t.width; k++)
        reach_w[k] = reachable(t, 0, value_at(t, k));
    for (int a = 0; a < t.width; a++) {
        Values reach_b[max_width];
        for (int s = 0; s < t.width; s++)
            reach_b[s] = reachable(t, value_at(t, a), value_at(t, s));
        for (int u = 0; u < t.width; u++)
            t.components[a][u] = PairSet{};
        t.any_direction[a] = 0;
        t.any_pair[a] = PairSet{};
        for (int p = 0; p < t.width * t.width; p++) {
            Values found = proper_directions(t, a, p, reach_w[p / t.width],
                                             reach_b[p % t.width]);
            t.directions[a][p] = found;
            for_each_value(found, [&](int u) {
                add(t.components[a][u], p);
                return true;
            });
            if (found != 0)
                add(t.any_pair[a], p);
            t.any_direction[a] |= found;
        }
    }
}

// Calls `visit` with every pair of `set`, in ascending order.
template <class F>
void for_each_pair(const Tables &t, const PairSet &set, F visit)
{
    for (int n = 0; n < t.words; n++)
        for (std::uint64_t bits = set.words[n]; bits != 0; bits &= bits - 1)
            visit(n * 64 + std::countr_zero(bits));
}

// A pair of k and s still possible, with the values it has taken so far
// and the directions it leaves for the next component.
struct Branch {
    int pair;        // the pair of k and s
    Values taken;    // the values shown so far
    Values leftover; // the next directions that keep all values apart
};

struct Walk {
    const Tables &t;
    AcceptAction on_accept;
    std::int64_t exercise_count;
    bool stopped;
    int a[3];      // offsets of a1 a2 a3
    int u[2];      // offsets of u1 u2
    Values points; // a1 a2 a3
};

// The values b and w of component i with direction u under `pair`.
Values component_values(const Walk &walk, int i, int u, int pair)
{
    const Tables &t = walk.t;
    std::int64_t uv = value_at(t, u);
    std::int64_t b = value_at(t, walk.a[i]) + t.parameter[pair] * uv;
    std::int64_t w = t.factor[pair] * uv;
    return bit(b - t.range.lower) | bit(w - t.range.lower);
}

// The directions of component i under `pair` whose u, b and w are all new.
Values fresh_directions(const Walk &walk, int i, int pair, Values taken)
{
    Values fresh = walk.t.directions[walk.a[i]][pair] & ~taken;
    for_each_value(fresh, [&](int u) {
        if ((component_values(walk, i, u, pair) & taken) != 0)
            fresh &= ~bit(u);
        return true;
    });
    return fresh;
}

// Counts an accepted exercise and hands it on; the action may stop the walk.
void report(Walk &walk, const Exercise &e)
{
    walk.exercise_count++;
    walk.stopped = !walk.on_accept.call(walk.on_accept.context, e);
}

// Hands on the candidates with u3 = x for every branch that allows it.
void try_branches(Walk &walk, int x, const Branch *branches, int count)
{
    const Tables &t = walk.t;
    Exercise e{};
    for (std::size_t i = 0; i < 3; i++)
        e.a[i] = value_at(t, walk.a[i]);
    e.u = {value_at(t, walk.u[0]), value_at(t, walk.u[1]), value_at(t, x)};
    for (int i = 0; i < count && !walk.stopped; i++) {
        if ((branches[i].leftover & bit(x)) == 0)
            continue;
        e.k = t.factor[branches[i].pair];
        e.s = t.parameter[branches[i].pair];
        derive_line_h(e);
        if (is_acceptable(e, t.range))
            report(walk, e);
    }
}

// Takes every branch that allows u2 = x to the third component; returns
// how many branches are left and, in `thirds`, the directions they leave.
int take_second(const Walk &walk, int x, const Branch *first, int count,
                Branch *second, Values &thirds)
{
    int n = 0;
    thirds = 0;
    for (int j = 0; j < count; j++) {
        if ((first[j].leftover & bit(x)) == 0)
            continue;
        // The directions u2 were found before a3 was chosen: b2 and w2
        // may still meet it.
        Values values = component_values(walk, 1, x, first[j].pair);
        if ((values & first[j].taken) != 0)
            continue;
        Values taken = first[j].taken | bit(x) | values;
        Values next = fresh_directions(walk, 2, first[j].pair, taken);
        if (next == 0)
            continue;
        second[n++] = Branch{first[j].pair, taken, next};
        thirds |= next;
    }
    return n;
}

void choose_second_and_third(Walk &walk, const Branch *first, int count,
                             Values seconds)
{
    Branch second[max_pairs];
    for_each_value(seconds, [&](int x) {
        Values thirds = 0;
        int n = take_second(walk, x, first, count, second, thirds);
        walk.u[1] = x;
        for_each_value(thirds, [&](int y) {
            try_branches(walk, y, second, n);
            return !walk.stopped;
        });
        return !walk.stopped;
    });
}

// The branches of the first component for a1 and a2, found once and used
// for every a3: for each u1 the pairs that keep u1, b1 and w1 apart from
// a1 and a2 and leave some u2, in ascending order.
struct FirstComponents {
    Branch branches[max_width * max_pairs];
    int start[max_width + 1]; // the branches of u1 = x: start[x]..start[x+1]
};

void find_first_components(const Walk &walk, FirstComponents &first)
{
    const Tables &t = walk.t;
    const int a1 = walk.a[0];
    PairSet pairs = t.any_pair[a1];
    for (int n = 0; n < t.words; n++)
        pairs.words[n] &= t.any_pair[walk.a[1]].words[n];
    int count = 0;
    for (int x = 0; x < t.width; x++) {
        first.start[x] = count;
        if ((walk.points & bit(x)) != 0 || (t.any_direction[a1] & bit(x)) == 0)
            continue;
        PairSet open;
        for (int n = 0; n < t.words; n++)
            open.words[n] = t.components[a1][x].words[n] & pairs.words[n];
        for_each_pair(t, open, [&](int p) {
            // The table keeps u1, b1 and w1 apart from a1 and each other.
            Values values = bit(x) | component_values(walk, 0, x, p);
            if ((values & walk.points) != 0)
                return;
            Values taken = walk.points | values;
            Values next = fresh_directions(walk, 1, p, taken);
            if (next != 0)
                first.branches[count++] = Branch{p, taken, next};
        });
    }
    first.start[t.width] = count;
}

// With a1 a2 a3 chosen: every u1 with the pairs it allows, and below it
// u2 and u3.
void choose_directions(Walk &walk, const FirstComponents &found)
{
    const Tables &t = walk.t;
    const Values a3 = bit(walk.a[2]);
    const Values *third = t.directions[walk.a[2]];
    Branch first[max_pairs];
    for (int x = 0; x < t.width && !walk.stopped; x++) {
        int n = 0;
        Values seconds = 0;
        for (int j = found.start[x]; j < found.start[x + 1]; j++) {
            Branch b = found.branches[j];
            if ((b.taken & a3) != 0)
                continue;
            b.taken |= a3;
            b.leftover &= ~a3;
            if (b.leftover == 0 || (third[b.pair] & ~b.taken) == 0)
                continue;
            first[n++] = b;
            seconds |= b.leftover;
        }
        if (n == 0)
            continue;
        walk.u[0] = x;
        choose_second_and_third(walk, first, n, seconds);
    }
}

void choose_point(Walk &walk, int i, FirstComponents &first)
{
    const Tables &t = walk.t;
    for (int x = 0; x < t.width && !walk.stopped; x++) {
        if (value_at(t, x) == 0 || (walk.points & bit(x)) != 0)
            continue;
        walk.a[i] = x;
        walk.points |= bit(x);
        if (i == 1)
            find_first_components(walk, first);
        if (i < 2)
            choose_point(walk, i + 1, first);
        else
            choose_directions(walk, first);
        walk.points &= ~bit(x);
    }
}

} // namespace

std::int64_t search_narrow_range(ValueRange range, AcceptAction on_accept)
{
    Tables tables;
    fill_tables(tables, range);
    FirstComponents first;
    Walk walk{tables, on_accept, 0, false, {}, {}, 0};
    choose_point(walk, 0, first);
    return walk.exercise_count;
}

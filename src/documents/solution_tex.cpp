// The worked solution written in TeX, step for step as the page's
// Lösungsblatt writes it in MathML: terms as a school writes them (5r, −r,
// 5·(−2)), equations named I, II, III, and the answer.
#include "documents/solution_tex.h"

#include "documents/sheet_document.h"
#include "sheets/written_solution.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Indexed by component, so 0 is I. The same names serve the rows of tables and the sentences about
// them.
const std::array<const char *, 3> equation_names{"I", "II", "III"};

// This and the next two functions differ only in the kind they give a piece. The steps below build
// their paragraphs from such pieces, so text and TeX stay apart until they are written out.
Piece words(std::string text)
{
    return {Piece::Kind::words, std::move(text)};
}

Piece formula(std::string tex)
{
    return {Piece::Kind::formula, std::move(tex)};
}

Piece display(std::string tex)
{
    return {Piece::Kind::display, std::move(tex)};
}

// The upright type tells an equation's name from a variable. The row must be 0 to 2, as the index
// isn't checked.
std::string named(int row)
{
    return "\\mathrm{" +
           std::string(equation_names[static_cast<std::size_t>(row)]) + "}";
}

// For a value that follows a sign or a multiplication dot: -2 becomes (-2), and 2 stays bare.
std::string bracketed(std::int64_t value)
{
    return value < 0 ? std::string("(") + number_tex(value) + ")"
                     : number_tex(value);
}

// The sign is taken from the numerator and set before the fraction, so the denominator is expected
// to be positive: -3 over 2 gives -\frac{3}{2}.
std::string fraction_tex(const Fraction &q)
{
    if (q.denominator == 1)
        return number_tex(q.numerator);
    return std::string(q.numerator < 0 ? "-" : "") + "\\frac{" +
           std::to_string(std::llabs(q.numerator)) + "}{" +
           std::to_string(q.denominator) + "}";
}

// A term of a sum: c alone, c times a variable, or c times a value put in
// for one.
struct Term {
    std::int64_t c;
    // sum looks at the name first, so a term with both a name and a value is written with its
    // name. With neither, the term is the number c alone.
    const char *name = nullptr;
    std::optional<std::int64_t> value{};
};

// A sum as a school writes it: 5r, r, −r, never 1r; 5 · 2, 5 · (−2), the
// factor left out where it is 1 or −1; terms with c = 0 drop out.
std::string sum(const std::vector<Term> &terms)
{
    std::string out;
    bool first = true;
    for (const Term &term : terms) {
        // A dropped term leaves first as it is, so the next one still opens the sum: 0 and 3r give
        // "3r", not " + 3r".
        if (term.c == 0)
            continue;
        const std::int64_t size = std::llabs(term.c);
        // The opening sign stands close to its term and the later ones are set between spaces: -4
        // and r give "-4 + r". The rest of the loop then writes only the size of the factor.
        const std::string sign =
            first ? (term.c < 0 ? "-" : "") : (term.c < 0 ? " - " : " + ");
        out += sign;
        if (term.name) {
            if (size != 1)
                out += std::to_string(size);
            out += term.name;
        } else if (term.value) {
            if (size != 1)
                out += std::to_string(size) + " \\cdot ";
            // A value goes without brackets only when it opens the sum with factor 1. Everywhere
            // else a sign or a dot stands before it: 5 times -2 gives "5 \cdot (-2)", and -1 times
            // -2 gives "-(-2)".
            out += first && term.c == 1 ? number_tex(*term.value)
                                        : bracketed(*term.value);
        } else {
            out += std::to_string(size);
        }
        first = false;
    }
    // When all terms have dropped out, the side of the equation still needs something to show.
    return out.empty() ? "0" : out;
}

std::string system_sum(const SystemEquation &e)
{
    return sum({{e.r_factor, "r"}, {e.t_factor, "t"}});
}

std::string equation_tex(const SystemEquation &e)
{
    return system_sum(e) + " = " + number_tex(e.right);
}

// Rows of equations, each a list of cells, one under the other.
std::string table(const std::vector<std::vector<std::string>> &rows)
{
    // The widest row decides the number of columns, as rows may be shorter than others. Starting
    // at 1 keeps columns - 1 from wrapping below zero when there are no rows.
    std::size_t columns = 1;
    for (const auto &row : rows)
        columns = std::max(columns, row.size());
    std::string out = "\\begin{array}{r" + std::string(columns - 1, 'l') + "}";
    for (std::size_t i = 0; i < rows.size(); i++) {
        for (std::size_t j = 0; j < rows[i].size(); j++)
            out += (j > 0 ? " & " : "") + rows[i][j];
        // Rows are separated by a line break and the last one has none, since TeX could otherwise
        // begin an empty row.
        if (i + 1 < rows.size())
            out += " \\\\ ";
    }
    return out + "\\end{array}";
}

std::string labelled(int row)
{
    return named(row) + "\\colon";
}

std::string then(const std::string &step)
{
    return "\\Rightarrow " + step;
}

std::string value_of(const char *name, std::int64_t value)
{
    return std::string(name) + " = " + number_tex(value);
}

std::string multiple_of_u(std::int64_t k)
{
    // A factor of 1 or -1 isn't written out, so k = -1 gives "-\vec{u}" and k = 3 gives
    // "3\vec{u}".
    if (k == 1)
        return "\\vec{u}";
    if (k == -1)
        return "-\\vec{u}";
    return number_tex(k) + "\\vec{u}";
}

const char *const asked = "\\vec{w} = k \\cdot \\vec{u}";

void direction_step(std::vector<Paragraph> &out, const SheetExercise &e,
                    const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<std::string>> rows;
    // Each row compares one component of the two directions: with w = 4 and u = -2 it reads "4 =
    // -2k", then "k = -2". The values of k come ready from the written solution, which also
    // decides which components appear.
    for (const FactorRow &row : written.factor_rows) {
        const auto i = static_cast<std::size_t>(row.component);
        rows.push_back({labelled(row.component),
                        number_tex(x.w[i]) + " = " + sum({{x.u[i], "k"}}),
                        then("k = " + fraction_tex(row.k))});
    }
    out.push_back({words("(1) Richtungsvektoren: "), formula(asked), words("?"),
                   display(table(rows))});
    // Identical and parallel lines both have parallel directions; which of the two it is comes out
    // in the point test.
    const bool kollinear = e.solution.position == Position::identical ||
                           e.solution.position == Position::parallel;
    if (kollinear)
        out.push_back({words("Die Richtungsvektoren sind kollinear (linear "
                             "abhängig): "),
                       formula("\\vec{w} = " + multiple_of_u(e.solution.k)),
                       words(".")});
    else
        out.push_back({words("Es gibt kein "), formula("k"), words(" mit "),
                       formula(asked),
                       words(": Die Richtungsvektoren sind nicht kollinear.")});
}

void point_step(std::vector<Paragraph> &out, const SheetExercise &e,
                const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<std::string>> rows;
    for (const PointRow &row : written.point_rows) {
        const auto i = static_cast<std::size_t>(row.component);
        // The row for b = 7, a = 1 and u = 2 reads "7 = 1 + 2r", then "2r = 6", then "r = 3".
        std::vector<std::string> cells{labelled(row.component),
                                       number_tex(x.b[i]) + " = " +
                                           sum({{x.a[i]}, {x.u[i], "r"}})};
        // Where u_i is 1, r follows at once.
        if (x.u[i] != 1)
            cells.push_back(then(sum({{x.u[i], "r"}}) + " = " +
                                 number_tex(row.difference)));
        else
            cells.emplace_back();
        // Where the middle step isn't needed, an empty cell holds its place, so the values of r
        // stay in one column.
        cells.push_back(then(value_of("r", row.r)));
        rows.push_back(cells);
    }
    out.push_back({words("(2) Punktprobe mit " + point_words("B", x.b) + ":"),
                   display(table(rows))});
    // For identical lines the first value of r stands for all of them, and the sentence names it.
    if (e.solution.position == Position::identical)
        out.push_back({words("Für "),
                       formula(value_of("r", e.solution.point_r[0])),
                       words(" liegt B auf g.")});
    else
        out.push_back({words("Die Werte von "), formula("r"),
                       words(" stimmen nicht überein: B liegt nicht auf g.")});
}

void system_step(std::vector<Paragraph> &out, const SheetExercise &e,
                 const LinearSystem &system)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<std::string>> components;
    std::vector<std::vector<std::string>> sorted;
    // All three components are shown, though two are enough to solve for r and t; the remaining
    // one is put to the test in check_step.
    for (int row = 0; row < 3; row++) {
        const auto i = static_cast<std::size_t>(row);
        // The equation as it comes from setting the lines equal, with a and b still on their own
        // sides: a = 1, u = 2, b = 3 and w = -1 give "1 + 2r = 3 - t". The sorted form is taken
        // from the system.
        components.push_back(
            {labelled(row), sum({{x.a[i]}, {x.u[i], "r"}}) + " = " +
                                sum({{x.b[i]}, {x.w[i], "t"}})});
        sorted.push_back({labelled(row), equation_tex(system.equations[i])});
    }
    out.push_back({words("(2) Gleichsetzen: "),
                   formula("\\vec{a} + r \\cdot \\vec{u} = \\vec{b} + t "
                           "\\cdot \\vec{w}"),
                   display(table(components))});
    out.push_back({words("Geordnet als lineares Gleichungssystem:"),
                   display(table(sorted))});
}

// "3 \cdot I - 2 \cdot II": equations with their factors, 1 left out.
std::string combination(const Elimination &e)
{
    std::string out;
    for (std::size_t n = 0; n < 2; n++) {
        // The sign between the equations comes from subtract, and the factors are written as they
        // are, without brackets.
        if (n > 0)
            out += e.subtract ? " - " : " + ";
        if (e.factors[n] != 1)
            out += std::to_string(e.factors[n]) + " \\cdot ";
        out += named(e.equations[n]);
    }
    return out;
}

void solving_step(std::vector<Paragraph> &out, const LinearSystem &system)
{
    // Tells why a pair of equations was passed over: the left sides are multiples of each other,
    // so the pair can't fix both parameters.
    if (system.passed) {
        const PassedPair &p = *system.passed;
        // Writes one left side with its multiplier, so that the two can be set equal: 2 and 1 give
        // "2 \cdot (r + 2t) = (2r + 4t)".
        const auto left = [&](std::size_t n, std::int64_t times) {
            return (times == 1 ? "" : number_tex(times) + " \\cdot ") + "(" +
                   system_sum(system.equations[static_cast<std::size_t>(
                       p.equations[n])]) +
                   ")";
        };
        out.push_back(
            {words(
                 std::string(
                     equation_names[static_cast<std::size_t>(p.equations[0])]) +
                 " und " +
                 equation_names[static_cast<std::size_t>(p.equations[1])] +
                 " bestimmen "),
             formula("r"), words(" und "), formula("t"),
             words(" nicht, denn ihre Koeffizienten sind proportional: "),
             formula(left(0, p.first_times) + " = " + left(1, p.second_times)),
             words(".")});
    }
    const Elimination &e = system.elimination;
    // The parameter that is kept is found first, from the combined equation. The eliminated one is
    // sought afterwards, by putting the kept value into an equation.
    const char *kept = e.eliminated == Parameter::r ? "t" : "r";
    const char *sought = e.eliminated == Parameter::r ? "r" : "t";
    std::vector<std::vector<std::string>> rows;
    for (std::size_t n = 0; n < 2; n++) {
        // An equation with factor 1 would look just as it does in the system above, so only the
        // multiplied ones get a row.
        if (e.factors[n] != 1)
            rows.push_back({std::to_string(e.factors[n]) + " \\cdot " +
                                named(e.equations[n]) + "\\colon",
                            equation_tex(e.scaled[n])});
    }
    const std::int64_t kept_factor = e.eliminated == Parameter::r
                                         ? e.combined.t_factor
                                         : e.combined.r_factor;
    std::vector<std::string> combined{combination(e) + "\\colon",
                                      equation_tex(e.combined)};
    // With factor 1 the combined equation already reads "t = 3" and needs no further step. With -1
    // it reads "-t = 3", so the step to "t = -3" is shown.
    if (kept_factor != 1)
        combined.push_back(then(value_of(kept, e.value)));
    rows.push_back(combined);
    std::array<int, 2> pair = e.equations;
    std::sort(pair.begin(), pair.end());
    out.push_back(
        {formula(sought),
         words(std::string(" aus ") +
               equation_names[static_cast<std::size_t>(pair[0])] + " und " +
               equation_names[static_cast<std::size_t>(pair[1])] +
               " eliminieren:"),
         display(table(rows))});
    const Substitution &s = system.substitution;
    const SystemEquation &used =
        system.equations[static_cast<std::size_t>(s.equation)];
    const bool r_sought = e.eliminated == Parameter::r;
    const std::int64_t sought_factor = r_sought ? used.r_factor : used.t_factor;
    // The known parameter is written as its factor times its value, and the other keeps its
    // letter. For 2r + 3t = 12 with t = 2 this gives "2r + 3 \cdot 2 = 12", then "2r = 6", then "r
    // = 3".
    const Term put{r_sought ? used.t_factor : used.r_factor, nullptr, e.value};
    const Term sought_term{sought_factor, sought};
    // The term with r stands before the one with t whichever is sought, so the line can be
    // compared with the equation in the system.
    std::vector<std::string> cells{
        sum(r_sought ? std::vector<Term>{sought_term, put}
                     : std::vector<Term>{put, sought_term}) +
            " = " + number_tex(used.right),
        then(sum({{sought_factor, sought}}) + " = " + number_tex(s.rest))};
    if (sought_factor != 1)
        cells.push_back(then(value_of(sought, s.value)));
    out.push_back({formula(value_of(kept, e.value)),
                   words(std::string(" in ") +
                         equation_names[static_cast<std::size_t>(s.equation)] +
                         " einsetzen:"),
                   display(table({cells}))});
}

void check_step(std::vector<Paragraph> &out, const SheetExercise &e)
{
    const Exercise &x = e.exercise;
    const PositionSolution &s = e.solution;
    const auto c = static_cast<std::size_t>(s.check);
    // The values go into the unsorted component, each line on its own side, so the two results can
    // be compared. With a = 1, u = 2 and r = 3 the first row is "1 + 2 \cdot 3 = 7".
    out.push_back(
        {words(std::string("Probe in ") + equation_names[c] + " mit "),
         formula(value_of("r", s.r)), words(" und "),
         formula(value_of("t", s.t)), words(":"),
         display(table({{sum({{x.a[c]}, {x.u[c], nullptr, s.r}}) + " = " +
                         number_tex(s.check_left)},
                        {sum({{x.b[c]}, {x.w[c], nullptr, s.t}}) + " = " +
                         number_tex(s.check_right)}}))});
    // The two sides themselves decide the sentence, not the position stored in the solution.
    if (s.check_left == s.check_right)
        out.push_back({formula(number_tex(s.check_left) + " = " +
                               number_tex(s.check_right)),
                       words(": Die Gleichung ist erfüllt.")});
    else
        out.push_back({words("Widerspruch: "),
                       formula(number_tex(s.check_left) + " \\neq " +
                               number_tex(s.check_right)),
                       words(".")});
}

void answer_step(std::vector<Paragraph> &out, const SheetExercise &e,
                 const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    const PositionSolution &s = e.solution;
    // Three positions end in one sentence. Intersecting lines leave the switch, because their
    // point still has to be worked out below.
    switch (s.position) {
    case Position::identical:
        out.push_back({words("(3) Also sind g und h identisch.")});
        return;
    case Position::parallel:
        out.push_back({words("(3) Also sind g und h echt parallel.")});
        return;
    case Position::skew:
        out.push_back({words("(3) g und h sind windschief: Die "
                             "Richtungsvektoren sind nicht kollinear, und es "
                             "gibt keinen gemeinsamen Punkt.")});
        return;
    case Position::intersecting:
        break;
    }
    // The products of r and u are already multiplied out, so each entry shows just the addition: a
    // = 1 and a product of -4 give "1 - 4".
    std::string sums = "\\begin{pmatrix}";
    for (std::size_t i = 0; i < 3; i++)
        sums +=
            (i > 0 ? " \\\\ " : "") + sum({{x.a[i]}, {written.products[i]}});
    sums += "\\end{pmatrix}";
    // A negative r follows a plus sign here, hence the brackets: "+ (-2) \cdot".
    out.push_back({words("(3) "), formula(value_of("r", s.r)),
                   words(" in g einsetzen:"),
                   display("\\overrightarrow{OS} = " + vector_tex(x.a) + " + " +
                           bracketed(s.r) + " \\cdot " + vector_tex(x.u) +
                           " = " + sums + " = " + vector_tex(s.point))});
    out.push_back({words("g und h schneiden sich im Punkt " +
                         point_words("S", s.point) + ".")});
}

} // namespace

// A hyphen is enough for negative numbers, as TeX sets it as a minus sign in formulas. Numbers in
// running text go through shown_number instead, as in point_words.
std::string number_tex(std::int64_t value)
{
    return std::to_string(value);
}

std::string vector_tex(const Vector &values)
{
    return "\\begin{pmatrix}" + number_tex(values[0]) + " \\\\ " +
           number_tex(values[1]) + " \\\\ " + number_tex(values[2]) +
           "\\end{pmatrix}";
}

// Both names are read as C strings and must not be null. With "g" and "r" the result is the line g
// with its point, plus r times its direction.
std::string line_tex(const char *name, const char *parameter,
                     const Vector &point, const Vector &direction)
{
    return std::string(name) + "\\colon\\ \\vec{x} = " + vector_tex(point) +
           " + " + parameter + " \\cdot " + vector_tex(direction);
}

std::string point_words(const char *name, const Vector &values)
{
    return std::string(name) + "(" + shown_number(values[0]) + " | " +
           shown_number(values[1]) + " | " + shown_number(values[2]) + ")";
}

// Lays out the steps in the order in which they are to be read, row by row and from left to right.
// The written solution is worked out once and shared by the steps that need it.
std::vector<std::vector<SolutionCell>>
solution_rows(const SheetExercise &exercise)
{
    const WrittenSolution written =
        write_solution(exercise.exercise, exercise.solution);
    SolutionCell directions;
    direction_step(directions, exercise, written);
    // Without a system the point test settles the position, so the whole solution fits into one
    // row of two cells.
    if (!written.system) {
        SolutionCell rest;
        point_step(rest, exercise, written);
        answer_step(rest, exercise, written);
        return {{directions, rest}};
    }
    SolutionCell system;
    system_step(system, exercise, *written.system);
    SolutionCell solving;
    solving_step(solving, *written.system);
    SolutionCell check;
    check_step(check, exercise);
    SolutionCell answer;
    answer_step(answer, exercise, written);
    // With a system there are three rows: directions and system, solving and check, and the answer
    // alone in the last.
    return {{directions, system}, {solving, check}, {answer}};
}

// Joins the cells of solution_rows in reading order, so the numbered steps (1), (2) and (3) follow
// one another and both forms of the solution have the same text.
std::vector<Paragraph> solution_paragraphs(const SheetExercise &exercise)
{
    std::vector<Paragraph> out;
    for (const auto &row : solution_rows(exercise))
        for (const SolutionCell &cell : row)
            out.insert(out.end(), cell.begin(), cell.end());
    return out;
}

// The four positions of two lines, worked as every pair of lines is.
#include "kinds/positions/positions_kind.h"

#include "kinds/lines/lines_document.h"
#include "kinds/lines/lines_practice.h"

const ExerciseKind &positions_kind()
{
    static const ExerciseKind kind{
        SheetKind::mixed,
        "gemischt",
        "Gegenseitige Lage von Geraden",
        "Untersuchen Sie die gegenseitige Lage der Geraden g und h. "
        "Berechnen Sie gegebenenfalls die Koordinaten des Schnittpunkts.",
        names_paragraph(),
        lines_exercise_document,
        lines_practice_forms,
        lines_check,
    };
    return kind;
}

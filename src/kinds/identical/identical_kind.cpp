// Identical lines, worked as every pair of lines is.
#include "kinds/identical/identical_kind.h"

#include "kinds/lines/lines_document.h"
#include "kinds/lines/lines_practice.h"

// Joins the German wording of this kind to the document, practice and check functions of the lines
// folder. The object is built on the first call, and every caller gets a reference to that same
// object.
const ExerciseKind &identical_kind()
{
    static const ExerciseKind kind{
        SheetKind::identical,
        "identisch",
        "Identische Geraden im Raum",
        "Zeigen Sie, dass die Geraden g und h identisch sind.",
        names_paragraph(),
        lines_exercise_document,
        lines_practice_forms,
        lines_check,
    };
    return kind;
}

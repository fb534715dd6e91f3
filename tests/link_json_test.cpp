// A link or the page's form read as the JSON the page fills its forms
// from: the settings with their fragments, the note and the group to
// practise; no settings where a link names no sheet; or the problem.
#include "documents/link_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string lenient_json(const std::string &text)
{
    return link_json(read_sheet_link(text, LinkPolicy::lenient, 500000));
}

TEST(LinkJson, GivesTheSettingsWithTheirFragments)
{
    const std::string fragment =
        "#blatt=7&von=-6&bis=6&anzahl=6&gruppen=1&loesungen=1&titel=%22Test%22"
        "&v=2";
    EXPECT_EQ(lenient_json("#blatt=7&titel=%22Test%22&v=2"),
              "{\"settings\":{\"sheet\":7,\"from\":-6,\"to\":6,"
              "\"kind\":\"identisch\",\"counts\":\"first\","
              "\"perGroup\":6,\"groups\":1,"
              "\"solutions\":1,\"answerKey\":false,\"test\":0,"
              "\"compact\":false,\"order\":\"gruppen\","
              "\"picture\":\"loesung\",\"grid\":1,"
              "\"positions\":\"ipsw\","
              "\"practised\":\"i\","
              "\"repeated\":false,\"farPoints\":false,\"byPoints\":false,"
              "\"version\":2,"
              "\"room\":\"keiner\",\"roomHeight\":6,"
              "\"title\":\"\\\"Test\\\"\",\"line\":\"\","
              "\"fragment\":\"" +
                  fragment + "\",\"practiceFragments\":[\"#ueben&" +
                  fragment.substr(1) + "\",\"#ueben&" + fragment.substr(1) +
                  "&gruppe=B\"]},\"note\":\"\",\"practice\":null}");
}

// What a sheet needs of its range's count: identical lines the count
// before the draw, a mixed sheet with them only their numbers, one
// without none.
TEST(LinkJson, SaysWhatTheSheetNeedsOfTheCount)
{
    const std::pair<const char *, const char *> cases[] = {
        {"#blatt=7&v=2", "\"counts\":\"first\""},
        {"#blatt=7&art=gemischt&v=2", "\"counts\":\"numbers\""},
        {"#blatt=7&art=gemischt&lagen=psw&v=2", "\"counts\":\"none\""},
    };
    for (const auto &[link, counts] : cases)
        EXPECT_NE(lenient_json(link).find(counts), std::string::npos) << link;
}

TEST(LinkJson, GivesTheGroupToPractiseWithTheNote)
{
    const std::string json =
        lenient_json("#ueben&blatt=9&art=gemischt&gruppen=2&gruppe=B");
    const std::string end =
        "\"note\":\"Dieser Link stammt aus einer fr\u00fcheren Version der "
        "Seite: Das Blatt wurde nach den neuen Regeln gezogen und kann vom "
        "damaligen abweichen.\",\"practice\":{\"group\":1}}";
    ASSERT_GE(json.size(), end.size()) << json;
    EXPECT_EQ(json.substr(json.size() - end.size()), end) << json;
    EXPECT_NE(json.find("\"sheet\":9,"), std::string::npos) << json;
}

TEST(LinkJson, GivesNoSettingsOrTheProblem)
{
    EXPECT_EQ(lenient_json("#von=1&bis=12"), "{\"settings\":null}");
    EXPECT_EQ(link_json(read_sheet_link("blatt=0", LinkPolicy::form)),
              "{\"problem\":\"Die Blattnummer ist eine ganze Zahl von 1 bis "
              "999999.\"}");
}

} // namespace

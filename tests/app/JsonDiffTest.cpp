/*
 * Checks the exact lines JsonDiff gives for changed, added and removed values, their order, and
 * its limit on the number of lines.
 */
#include "JsonDiff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

QJsonValue Json(const char* text) {
    // fromJson takes an object or an array at the top, so the text is wrapped in an array and
    // taken out again.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

TEST(JsonDiff, NamesEachChangedFieldByItsPath) {
    const QJsonValue golden = Json(R"({"pages":[{"ops":[{"text":"Kund","x":10}]}]})");
    EXPECT_EQ(JsonDiff(golden, golden), QStringList{});
    EXPECT_EQ(JsonDiff(golden, Json(R"({"pages":[{"ops":[{"text":"Kunder","x":12}]}]})")),
              (QStringList{R"(pages[0].ops[0].text: expected "Kund", got "Kunder")",
                           "pages[0].ops[0].x: expected 10, got 12"}));
    // "extra" comes before "pages" because keys are sorted. The removed element gives two lines:
    // one for the length, one for its content.
    EXPECT_EQ(
        JsonDiff(golden, Json(R"({"pages":[{"ops":[]}],"extra":1})")),
        (QStringList{"extra: expected nothing, got 1", "pages[0].ops: expected 1 elements, got 0",
                     R"(pages[0].ops[0]: expected {"text":"Kund","x":10}, got nothing)"}));
}

TEST(JsonDiff, StopsAfterTheGivenNumberOfLines) {
    // All four elements differ, yet only two lines may come back.
    EXPECT_EQ(JsonDiff(Json("[1,2,3,4]"), Json("[5,6,7,8]"), 2).size(), 2);
}

} // namespace
} // namespace zr::test

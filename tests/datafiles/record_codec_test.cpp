#include "datafiles/record_codec.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hw {
namespace {

std::vector<std::string> read_fields(std::string_view content, int count) {
    RecordReader reader(content);
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i) {
        const Field field = reader.next();
        fields.push_back((field.quoted ? "q:" : "b:") + field.text());
    }
    return fields;
}

TEST(RecordWriter, EncodesTextsNumbersAndEmptyFields) {
    const std::string line =
        RecordWriter().text("Doe, Jr.").number(36.4).number(6).text("").empty().number(-0.25).finish();
    EXPECT_EQ(line, "\"Doe, Jr.\",36.4,6,\"\",,-0.25\r\n");
    EXPECT_EQ(read_fields(line, 6),
              (std::vector<std::string>{"q:Doe, Jr.", "b:36.4", "b:6", "q:", "b:", "b:-0.25"}));
    RecordReader reader(line);
    EXPECT_DOUBLE_EQ(reader.next().number(), 0);  // a text that is no number
    EXPECT_DOUBLE_EQ(reader.next().number(), 36.4);
}

TEST(RecordWriter, NeverWritesAQuoteOrALineEndInsideAText) {
    EXPECT_EQ(RecordWriter().text("6\" putt\r\nnext").finish(), "\"6' putt  next\"\r\n");
}

// One rule for every text a record stores: a double quote becomes an apostrophe and every control
// character, from NUL to the unit separator and DEL, a blank; all else passes, other languages'
// letters included, byte for byte.
TEST(RecordWriter, TheTextGateReplacesEveryControlCharacterAndNothingElse) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"Pat Doe", "Pat Doe"},
        {"a\0b"s, "a b"},
        {"tab\there", "tab here"},
        {"\x01\x1f\x7f", "   "},
        {"line\rend\n", "line end "},
        {"6\" putt", "6' putt"},
        {"Jos\xc3\xa9 \xe2\x80\x94 caf\xc3\xa9", "Jos\xc3\xa9 \xe2\x80\x94 caf\xc3\xa9"},
        {" !~'", " !~'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storable_text(c.text), c.stored) << c.text;
        EXPECT_EQ(is_storable_text(c.text), c.text == c.stored) << c.text;
        EXPECT_EQ(RecordWriter().text(c.text).finish(), "\"" + c.stored + "\"\r\n") << c.text;
    }
    // No byte of a longer UTF-8 character is ever touched, whatever its value.
    std::string high_bytes;
    for (int byte = 128; byte < 256; ++byte) {
        high_bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(storable_text(high_bytes), high_bytes);
}

TEST(RecordWriter, RecordInPiecesEqualsRecordAtOnce) {
    RecordWriter whole;
    whole.number(1).text("Oak").text("White");
    std::string pieces = RecordWriter().number(1).text("Oak").text("White").piece();
    for (int hole = 1; hole <= 18; ++hole) {
        whole.number(300 + hole).number(4);
        RecordWriter piece;
        piece.number(300 + hole).number(4);
        pieces += hole < 18 ? piece.piece() : piece.finish();
    }
    EXPECT_EQ(pieces, whole.finish());
}

TEST(RecordReader, ReadsTheFieldRules) {
    const struct {
        const char* content;
        std::vector<std::string> fields;
    } cases[] = {
        // blanks before a field skipped, trailing blanks of a bare field dropped
        {"  12  ,  \"a b\" ,x", {"b:12", "q:a b", "b:x"}},
        // characters after the closing quote up to the separator are skipped
        {"\"abc\"junk,2", {"q:abc", "b:2"}},
        // a line end separates like a comma; LF, CRLF and a missing last line end all work
        {"1,2\r\n3\n4", {"b:1", "b:2", "b:3", "b:4"}},
        // more fields asked than the file holds: empty values, no overrun
        {"\"unterminated", {"q:unterminated", "b:", "b:"}},
        {"", {"b:", "b:"}},
        // one character and a comma, quoted or not, read the same at the end of the text too
        {"\"2\",1,\"\",\"10\",\",\",\"2\"x,\"3\"", {"q:2", "b:1", "q:", "q:10", "q:,", "q:2", "q:3"}},
        {"\t,1,\" \",\"\"\",2 ,\"4\"\r\n5", {"b:", "b:1", "q: ", "q:", "b:2", "q:4", "b:5"}},
        // bare fields of several characters: short or long, with a blank or a quote inside
        {"421,12345678,123456789,1 2,1\"2,34 ,56\r\n789",
         {"b:421", "b:12345678", "b:123456789", "b:1 2", "b:1\"2", "b:34", "b:56", "b:789"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_fields(c.content, static_cast<int>(c.fields.size())), c.fields) << c.content;
    }
}

TEST(RecordReader, EndIsReachedWhenOnlyLineEndsRemain) {
    RecordReader reader("1,2\r\n\r\n  \n");
    EXPECT_FALSE(reader.at_end());
    reader.next();
    reader.next();
    EXPECT_TRUE(reader.at_end());
    EXPECT_TRUE(RecordReader("").at_end());
}

TEST(Field, FlagsAndIntegers) {
    RecordReader reader("1,0,,\"1\",2.9,99999999999999");
    EXPECT_TRUE(reader.next().flag());
    EXPECT_FALSE(reader.next().flag());
    EXPECT_FALSE(reader.next().flag());
    EXPECT_FALSE(reader.next().flag());  // quoted text is no bare 1
    EXPECT_EQ(reader.next().integer(), 2);
    EXPECT_EQ(reader.next().integer(), 2147483647);
}

}  // namespace
}  // namespace hw

/*
 * Writes a small record to JSON and reads it back, fixing the stored form that saved data relies
 * on. RECORD decides which fields are stored, in what order and under which key. Reading is
 * lenient about what is absent or unknown but refuses the whole text when a value can't fit its
 * field.
 */
#include "support/engine_test.h"

namespace engine {

// The gap shows that the stored value is the enumerator's number, 40, and not its position.
enum class Ripeness { Green, Ripe = 40 };

struct Basket {
    int count = 3;
    float weight = 0.1f;
    Ripeness ripeness = Ripeness::Green;
    std::map<std::string, int> prices;

    RECORD(count, Keyed("kg", weight), ripeness, prices);
};

TEST(StoredRecords, AreCompactAndInFieldOrder) {
    const std::string text = ToJson(Basket{.ripeness = Ripeness::Ripe, .prices = {{"fig", 2}}});
    EXPECT_EQ(text, R"({"count":3,"kg":0.1,"ripeness":40,"prices":{"m_keys":["fig"],"m_values":[2]}})");
    EXPECT_EQ(ToJson(FromJson<Basket>(text).value()), text);
}

TEST(StoredRecords, KeepDefaultsForWhatIsAbsentAndRefuseWhatIsWrong) {
    // An unknown key is skipped, and a null or a number that names no enumerator leaves the field
    // at its default.
    EXPECT_EQ(ToJson(FromJson<Basket>(R"({"other": 1, "kg": null, "ripeness": 99})").value()), ToJson(Basket()));
    for (const std::string& text :
         std::vector<std::string>{"", "[]", R"({"count": 1e30})", R"({"kg": 1e300})", R"({"count": "3"})",
                                  R"({"prices": {"m_keys": ["a"], "m_values": []}})", std::string(100000, '[')}) {
        EXPECT_FALSE(FromJson<Basket>(text)) << text.substr(0, 60);
    }
}

}  // namespace engine

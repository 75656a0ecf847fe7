/*
 * Makes wrong JSON in two ways: systematically, with one copy of a document for each absurd value
 * of each field, and at random, by changing one value or a few bytes in place. Both JSON ways rest
 * on the same walk through the document and the same lists of absurd values. All randomness comes
 * from the stream that the caller passes in.
 */
#include "journeys/trials/odd_values.h"

namespace game {

namespace {

constexpr int LARGEST_INT = std::numeric_limits<int>::max();

using Visitor = std::function<void(const std::string& field, Json& value)>;

// A field is a path in which all the elements of a list are "*".
void VisitFields(Json& value, const std::string& field, const Visitor& visit) {
    // The visitor comes before the descent, so when it replaces a value, the walk goes on into the
    // new one.
    visit(field, value);
    if (!value.is_structured()) return;
    for (auto& child : value.items())
        VisitFields(child.value(), field + "/" + (value.is_array() ? "*" : child.key()), visit);
}

Json AnyValue(RandomStream& dice) {
    // None of the misshapen values is null, so asking for those unlike null yields all six types.
    return PickFrom(AbsurdValuesLike(PickFrom(MisshapenValuesFor(nullptr), dice)), dice);
}

void DropOrDoubleChild(Json& parent, RandomStream& dice) {
    // The parent must not be empty, or there would be no child to pick; MutateJson checks that.
    const auto child = std::next(parent.begin(), dice.Range(0, static_cast<int>(parent.size())));
    if (parent.is_array() && dice.Value() < 0.5f) {
        // The explicit copy is needed because push_back may move the elements while it still reads
        // from one of them.
        parent.push_back(Json(*child));
    } else {
        parent.erase(child);
    }
}

}  // namespace

std::vector<Json> AbsurdValuesLike(const Json& sound) {
    if (sound.is_boolean()) return {!sound.get<bool>()};
    if (sound.is_array()) return {Json::array()};
    if (sound.is_object()) return {Json::object()};
    if (sound.is_string()) {
        return {"",
                "-1",
                "9223372036854775807",
                "3155378975999999999",
                "../{0}{9}%s<b><size=1e9%>",
                std::string(3000, 'W')};
    }
    if (sound.is_number_float()) return {0.0, -1.5, 1e-30, 3e38, -3e38};
    // Null ends up here too, along with the integers. The last value is the smallest int, written
    // so that the expression itself doesn't overflow.
    return {0, -1, 23, 99999, LARGEST_INT / 2, LARGEST_INT, -LARGEST_INT - 1};
}

std::vector<Json> MisshapenValuesFor(const Json& sound) {
    std::vector<Json> values{true, 7, 0.5, "seven", Json::array({1}), Json::object({{"a", 1}})};
    std::erase_if(values, [&](const Json& value) {
        // The type name is "number" for integers and reals alike, hence the second test: for a
        // sound 3, the 7 goes and the 0.5 stays.
        return value.type_name() == std::string_view(sound.type_name()) &&
               value.is_number_float() == sound.is_number_float();
    });
    return values;
}

std::vector<SpoiltJson> WithEachFieldAbsurd(const Json& document) {
    std::map<std::string, Json> samples;
    Json copy = document;
    // emplace keeps the first value met under a path, so the first element of a list decides which
    // type its field is taken to have.
    VisitFields(copy, "", [&](const std::string& field, Json& value) { samples.emplace(field, value); });

    std::vector<SpoiltJson> spoilt;
    for (const auto& [wanted, sample] : samples) {
        std::vector<Json> values = AbsurdValuesLike(sample);
        if (sample.is_number_integer()) values.emplace_back(3e38);  // the field may be a real one
        for (const Json& absurd : values) {
            copy = document;
            VisitFields(copy, "", [&, &name = wanted](const std::string& field, Json& value) {
                if (field == name) value = absurd;
            });
            spoilt.push_back({fmt::format("{} = {:.40}", wanted, absurd.dump()), copy});
        }
    }
    return spoilt;
}

void MutateJson(Json& document, RandomStream& dice) {
    std::vector<Json*> values;
    VisitFields(document, "", [&](const std::string&, Json& value) { values.push_back(&value); });
    Json& value = *PickFrom(values, dice);
    const float roll = dice.Value();
    // A filled list or object loses or doubles a child in 70% of cases. A plain value turns absurd
    // in 75%. Null skips both and gets any value in 90%.
    if (value.is_structured() && !value.empty() && roll < 0.7f) {
        DropOrDoubleChild(value, dice);
    } else if (!value.is_null() && roll < 0.75f) {
        value = PickFrom(AbsurdValuesLike(value), dice);
    } else {
        // The value is copied first, since the one picked may contain the one it replaces or lie
        // inside it.
        value = roll < 0.9f ? AnyValue(dice) : Json(*PickFrom(values, dice));
    }
}

void MutateBytes(std::string& text, RandomStream& dice) {
    static constexpr std::string_view TOKENS[] = {"{",  "}", "[",   "]",       "\"",         "\\", ",",
                                                  ":",  "-", "e99", "null",    "9999999999", "<",  ">",
                                                  "</", "%", "#",   "\\ud800", "\xf0\x9f",   "\n"};
    for (int changes = dice.Range(1, 4); changes > 0; --changes) {
        // The size is read anew at each call, as earlier changes alter it. The place may equal the
        // size, which is valid for all four changes and lets them work at the very end, even of an
        // empty text.
        const auto anyPlace = [&] { return dice.Range(0, static_cast<int>(text.size()) + 1); };
        const int place = anyPlace();
        const int length = dice.Range(1, 12);
        switch (dice.Range(0, 4)) {
            case 0: text.replace(place, 1, 1, static_cast<char>(dice.Next())); break;
            case 1: text.erase(place, length); break;
            case 2: text.insert(place, text.substr(anyPlace(), length)); break;
            default: text.insert(place, PickFrom(TOKENS, dice)); break;
        }
    }
}

}  // namespace game

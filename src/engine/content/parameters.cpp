/*
 * Replaces parameter references in a definition and works out its arithmetic. Apply walks the
 * value and rebuilds lists and maps, while ApplyToText decides whether a text is arithmetic, one
 * whole parameter or text with pieces to fill in. Parameter does the lookup for all of these. Sum,
 * Product and Factor form a recursive descent parser that consumes the shared view "rest" from the
 * front.
 */
#include <charconv>

#include "engine/content/expander.h"

namespace Tavrisk {
namespace {

// The dot serves both paths such as "size.0" and numbers such as "1.5". The cast is needed because
// isalnum is undefined for negative values.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

/// Puts parameters into the texts of one definition.
class Substitution {
public:
    Substitution(const Value& parameters, Reader& reader) : parameters(parameters), reader(reader) {}

    Value Apply(const Value& value) {
        if (value.If<std::string>()) return ApplyToText(value.Text());
        if (value.If<Value::List>()) return ApplyToList(value.Items());
        return value.If<Value::Map>() ? ApplyToMap(value.Entries()) : value;
    }

private:
    Value ApplyToList(const Value::List& items) {
        Value::List result;
        for (const Value& item : items) {
            // With more = [1, 2], ["a", "$$more", "b"] becomes ["a", 1, 2, "b"]. A null parameter
            // adds nothing, and the inserted items are not substituted again.
            if (item.Text().starts_with("$$")) {
                const Value& spliced = Parameter(std::string_view(item.Text()).substr(2));
                if (!spliced.IsNull() && !spliced.If<Value::List>()) reader.Fail(ToJson(item) + " needs a list");
                result.insert(result.end(), spliced.Items().begin(), spliced.Items().end());
            } else {
                result.push_back(Apply(item));
            }
        }
        return result;
    }

    Value ApplyToMap(const Value::Map& entries) {
        Value::Map result;
        for (const auto& [key, value] : entries) {
            if (key == "params") continue;
            Value applied = Apply(value);
            // A parameter that is null leaves its key out, so the inherited value stays; a null
            // written out is kept, because Overlay takes it as an order to erase. An "if" stays
            // even when null, since without it the child would be kept.
            if (applied.IsNull() && !value.IsNull() && key != "if") continue;
            result.emplace_back(Spliced(key), std::move(applied));
        }
        return result;
    }

    Value ApplyToText(std::string_view text) {
        if (text.starts_with("$(")) {
            // Keeps the opening bracket, so Factor reads the whole expression and anything after
            // its closing bracket is an error.
            rest = text.substr(1);
            const double number = Factor();
            if (!rest.empty() || !std::isfinite(number)) reader.Fail(fmt::format("cannot work out \"{}\"", text));
            // With size 3, "$(size * 2)" gives the integer 6 and "$(size / 2)" gives 1.5. The
            // bound keeps the cast within int.
            const bool whole = std::abs(number) < INT32_MAX && number == std::floor(number);
            return whole ? Value(static_cast<int>(number)) : Value(number);
        }
        // A whole-text reference keeps the parameter's type: for size 3, "$size" is a number but
        // "${size}" is text.
        const bool isName = text.size() > 1 && text[0] == '$' && std::ranges::all_of(text.substr(1), IsNameCharacter);
        return isName ? Parameter(text.substr(1)) : Spliced(std::string(text));
    }

    std::string Spliced(std::string text) {
        for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            const std::size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            const Value& value = Parameter(std::string_view(text).substr(open + 2, close - open - 2));
            const std::string piece = value.If<std::string>() ? value.Text() : ToJson(value);
            text.replace(open, close + 1 - open, piece);
            // Skips the inserted piece, so a "${" inside a parameter's value is not expanded and
            // cannot loop forever.
            open += piece.size();
        }
        return text;
    }

    /// "size", or a part of one: "size.0", "look.color".
    const Value& Parameter(std::string_view name) {
        // Splits at the last dot and resolves the left side first. Without a dot, npos + 1 wraps
        // to 0 and the part is the whole name.
        const std::size_t dot = name.rfind('.');
        const Value& holder = dot == std::string_view::npos ? parameters : Parameter(name.substr(0, dot));
        const std::string_view part = name.substr(dot + 1);
        if (const Value* found = holder.Find(part)) return *found;
        // Stays at SIZE_MAX when the part is not a number, which fails the range check below.
        std::size_t index = SIZE_MAX;
        std::from_chars(part.begin(), part.end(), index);
        if (index >= holder.Items().size()) reader.Fail(fmt::format("there is no parameter \"{}\"", name));
        return holder.Items()[index];
    }

    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Looping keeps operators of equal rank left to right: 7 - 2 - 1 is 4.
    double Sum() {
        double sum = Product();
        while (true) {
            if (Take('+')) {
                sum += Product();
            } else if (Take('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        double product = Factor();
        while (true) {
            if (Take('*')) {
                product *= Factor();
            } else if (Take('/')) {
                product /= Factor();
            } else {
                return product;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double inner = Sum();
            if (!Take(')')) reader.Fail("a bracket is not closed");
            return inner;
        }
        const std::string_view word = rest.substr(0, std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin());
        rest.remove_prefix(word.size());
        double number = 0;
        // A word counts as a number only if it parses to its end, so "2x" is looked up as a
        // parameter.
        if (!word.empty() && std::from_chars(word.begin(), word.end(), number).ptr == word.end()) return number;
        Read(Parameter(word), number, reader);
        return number;
    }

    const Value& parameters;
    Reader& reader;
    /// What is left of the arithmetic being worked out.
    std::string_view rest;
};

}  // namespace

Value Substitute(const Value& body, const Value& parameters, Reader& reader) {
    return Substitution(parameters, reader).Apply(body);
}

}  // namespace Tavrisk

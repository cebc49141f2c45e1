/*
 * Converts between item codes, nine fields separated by ';', and ItemCode values, then derives
 * tier, tint, weapon stats and panel figures from them. Parsing does not reject text: fields are
 * read one by one, and one that cannot be used keeps its default while a note goes to the optional
 * problem text. The stat and panel functions take the parsed bonuses and scale them to their own
 * units.
 */
#include "profile/item_code.h"

#include <algorithm>

#include "profile/number_text.h"
#include "profile/warn_once.h"

namespace sk {
namespace {
// Empty pieces are kept so field positions stay true: "5;;2" gives "5", "" and "2", and empty
// input gives one empty piece. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitAll(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t semi = s.find(';', start);
        out.push_back(s.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) return out;
        start = semi + 1;
    }
}

void Note(std::string* problem, const std::string& what) {
    if (!problem) return;
    if (!problem->empty()) *problem += "; ";
    *problem += what;
}
}  // namespace

ItemCode ParseItemCode(std::string_view text, int catalogueSize, std::string* problem) {
    if (problem) problem->clear();
    ItemCode code;
    if (text.empty()) {
        Note(problem, "empty code, reads as template 0 with no bonuses");
        return code;
    }
    std::vector<std::string_view> f = SplitAll(text);
    if (f.size() < kItemCodeFields)
        Note(problem, std::to_string(f.size()) + " fields instead of 9, the missing ones read 0");
    else if (f.size() > kItemCodeFields)
        Note(problem, std::to_string(f.size()) + " fields instead of 9, the extra ones are ignored");
    // Fields past `given` are padding: they keep their zero without a further note.
    const size_t given = std::min<size_t>(f.size(), kItemCodeFields);
    // Valid only for i below `given`; field 0 is there in any case because SplitAll returns at
    // least one piece.
    auto field = [&](size_t i) { return f[i]; };

    if (auto t = ParseInt32(field(0))) {
        if (*t >= 0 && *t < catalogueSize) code.templateNumber = *t;
        else Note(problem, "template " + std::to_string(*t) + " is not in the catalogue of " +
                               std::to_string(catalogueSize) + ", reads as template 0");
    } else {
        Note(problem, "template " + QuoteForLog(field(0)) + " is not a number, reads as template 0");
    }

    if (given > 1) {
        if (field(1) == "crafted") code.crafted = true;
        else if (field(1) != "0") Note(problem, "origin " + QuoteForLog(field(1)) + " reads as \"0\"");
    }
    if (given > 2) {
        if (auto v = ParseInt32(field(2))) code.level = *v;
        else Note(problem, "level " + QuoteForLog(field(2)) + " is not a number, reads 0");
    }
    // Same order as fields 3 to 8, and as FormatItemCode writes them. Capping `given` keeps i - 3
    // inside this array when the text has extra fields.
    float* bonuses[] = {&code.damage, &code.chanceCrit, &code.stun, &code.chanceDisarm, &code.flight, &code.weight};
    for (size_t i = 3; i < given; ++i) {
        if (auto v = ParseFloat32(field(i))) *bonuses[i - 3] = *v;
        else Note(problem, "field " + std::to_string(i) + " " + QuoteForLog(field(i)) + " is not a number, reads 0");
    }
    return code;
}

std::string FormatItemCode(const ItemCode& c) {
    std::string out = std::to_string(c.templateNumber) + (c.crafted ? ";crafted;" : ";0;") + std::to_string(c.level);
    for (float v : {c.damage, c.chanceCrit, c.stun, c.chanceDisarm, c.flight, c.weight}) out += ";" + FloatText(v);
    return out;
}

std::string TemplateItemCode(int32_t templateNumber) {
    return std::to_string(templateNumber) + ";0;0;0;0;0;0;0;0";
}

std::vector<std::string> SplitItemList(std::string_view items) {
    std::vector<std::string> out;
    // Dropping empty pieces makes "" an empty list and "a;;b;" two entries.
    for (std::string_view e : SplitAll(items))
        if (!e.empty()) out.emplace_back(e);
    return out;
}

// Tested from the highest bound down: 20 is Blue, 21 is Magenta, and anything below 15, negatives
// included, is Plain.
ItemTier TierOfTemplate(int32_t t) {
    if (t >= 25) return ItemTier::Red;
    if (t >= 21) return ItemTier::Magenta;
    if (t >= 15) return ItemTier::Blue;
    return ItemTier::Plain;
}

ItemTier TierOf(const ItemCode& code) { return code.crafted ? ItemTier::Crafted : TierOfTemplate(code.templateNumber); }

std::optional<Color> TierTint(ItemTier tier) {
    constexpr float a = 0.3f;
    switch (tier) {
        case ItemTier::Blue: return Color(0, 0.5f, 1, a);
        case ItemTier::Magenta: return Color(1, 0, 1, a);
        case ItemTier::Red: return Color(1, 0, 0, a);
        case ItemTier::Crafted: return Color(1, 0.5f, 0, a);
        default: return std::nullopt;
    }
}

// Bonuses are scaled before they are added: stun 25 adds 0.25, weight 5 adds 0.5 to mass, and fire
// level 2 adds 6 fire damage.
WeaponStats WithItem(const WeaponStats& base, const ItemCode& code, int32_t fireLevel) {
    WeaponStats s = base;
    s.damage += code.damage;
    s.chanceCrit += code.chanceCrit;
    s.stunCoeficient += code.stun / 100.0f;
    s.chanceDisarm += code.chanceDisarm;
    // The floor applies after the bonus, so a negative flight cannot take drag below kMinItemDrag.
    s.drag = std::max(base.drag + code.flight / 1000.0f, kMinItemDrag);
    s.mass += code.weight / 10.0f;
    s.fireDamage += 3.0f * static_cast<float>(fireLevel);
    return s;
}

// Base mass 1.5 with weight 5 gives 20, ten times the mass WithItem computes.
float PanelWeight(float baseMass, const ItemCode& code) { return baseMass * 10.0f + code.weight / 10.0f * 10.0f; }

float PanelFireDamage(float baseFireDamage, int32_t fireLevel) {
    const int64_t d3 = 3 * static_cast<int64_t>(fireLevel);  // 3d overflows int32 for huge levels
    // Each integer division drops its own fraction: level 3 adds 9 + 4 + 2 = 15, not 15.75.
    return 1.75f * baseFireDamage + static_cast<float>(d3 + d3 / 2 + d3 / 4);
}

}  // namespace sk

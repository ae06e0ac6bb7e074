#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string_view>

// What every record class has in common: the section word of its name, SetIndex, the deep
// copy and the comparison. A record derives from Record<Itself> (or Record<Itself, Base> for a
// shared base such as CData_Filter) and declares
//
//     static constexpr std::string_view kWord = "Audio";      // section "Audio_00000000"
//     auto Fields() const { return std::tie(m_bMelodyOut, ...); }
//
// Fields() lists every field that is data: two records are equal when the base part and the
// listed fields are. The copy is the class's own copy constructor, so it is always complete;
// the record tests change every key of a record's document section in turn and expect the
// comparison to notice, so that a field left out of Fields() shows.
template <class Derived, class Base = CData> class Record : public Base {
public:
    void SetIndex(std::uint32_t index) {
        this->m_nId = index;
        this->MakeName(Derived::kWord);
    }

    bool operator==(const CData& other) const override {
        const auto* o = dynamic_cast<const Derived*>(&other);
        return o != nullptr && Base::operator==(other) && Self().Fields() == o->Fields();
    }

    std::unique_ptr<CData> NewDeepCopy() const override {
        return std::make_unique<Derived>(Self());
    }

protected:
    Record() { this->MakeName(Derived::kWord); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

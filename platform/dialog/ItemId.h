#pragma once

#include <concepts>
#include <type_traits>

// An enum opts in as a source of ids with: template <> inline constexpr bool isItemIdEnum<E> =
// true; so that a style flag or any other enum cannot be passed where an id is meant.
template <typename E> inline constexpr bool isItemIdEnum = false;

template <typename E>
concept ItemIdEnum = std::is_enum_v<E> && isItemIdEnum<E>;

// The numeric id of a control, command or resource.
struct ItemId {
    int value = 0;

    constexpr ItemId() = default;
    template <ItemIdEnum E> constexpr ItemId(E id) : value(static_cast<int>(id)) {}

    // For the places where the number itself is what arrives, such as a menu entry's data.
    static constexpr ItemId fromValue(int value) {
        ItemId id;
        id.value = value;
        return id;
    }

    constexpr bool operator==(const ItemId&) const = default;
};

// The ids the framework itself gives meaning to.
enum class StandardId {
    Static = -1, // controls nobody refers to
    Ok = 1,      // the button, and the Enter key, that accept a dialog
    Cancel = 2,  // the button, and the Escape key, that dismiss it
};
template <> inline constexpr bool isItemIdEnum<StandardId> = true;

inline constexpr ItemId idOk{StandardId::Ok};
inline constexpr ItemId idCancel{StandardId::Cancel};
inline constexpr ItemId idStatic{StandardId::Static};

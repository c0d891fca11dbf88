/*
 * Searches from the class's table towards its bases; a matching AbsentType row is returned too,
 * not nullptr.
 */
#include "PropertyTable.h"

const PropertyRow* FindProperty(const PropertyTable& table, std::string_view name) {
    for (const PropertyTable* level = &table; level != nullptr; level = level->base) {
        for (const PropertyRow& row : level->rows) {
            if (name == row.name) {
                return &row;
            }
        }
    }
    return nullptr;
}

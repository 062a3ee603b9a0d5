/*
 * Defines the JSON reading and writing of Vector2Ser's two fields.
 */
#include "core/util/Vector2Ser.h"

#include <nlohmann/json.hpp>

JSON_RECORD(Vector2Ser, x, y)

/*
 * Real hands its value to Value as text with two decimals.
 */
#include "model/result_sink.h"

#include "platform/numbers.h"

void ResultSink::Real(const std::string& name, long double value) {
    Value(name, FormatFloat("0.00", value));
}

// Replays a fuzz corpus (tests/fuzz/corpus/<name>: the seeds and every input that once broke a reader)
// through that reader's check in the normal test run.
#pragma once

#include <functional>
#include <string_view>

void ReplayFuzzCorpus(const char* name, const std::function<void(std::string_view)>& check);

// Cost of shaping interface texts for display (done on every language change and
// whenever a shown number changes).
#include <benchmark/benchmark.h>

#include "platform/text/arabic_shaper.h"

namespace {

void BM_ShapeArabicSentence(benchmark::State& state) {
    const std::string sentence = "قبل أن تبدأ اللعب، يُرجى قراءة شروط الخدمة والموافقة عليها 250.";
    for (auto _ : state) benchmark::DoNotOptimize(clay::text::shapeArabic(sentence));
}
BENCHMARK(BM_ShapeArabicSentence);

void BM_ShapeNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(clay::text::shapeArabic("1234567"));
}
BENCHMARK(BM_ShapeNumber);

}  // namespace

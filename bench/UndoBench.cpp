// Speed of one undo snapshot of a full piece table when the oldest of twenty levels must go.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Undo.h"

using namespace kizamo;

static void BM_PushUndoSnapshotFullDepth(benchmark::State& state) {
    auto doc = std::make_unique<Document>();
    doc->PieceCount = MaxPieces;
    doc->CurrentPiece = 1;
    for (int i = 1; i <= MaxPieces; ++i) doc->Pieces[i].Length = i;
    for (int i = 0; i < MaxUndoLevels; ++i) {
        doc->Pieces[1].PosX += 1;
        PushUndoSnapshot(*doc);
    }
    for (auto _ : state) {
        doc->Pieces[1].PosX += 1;  // a change, so every push stores and drops the oldest level
        PushUndoSnapshot(*doc);
        benchmark::DoNotOptimize(doc->Undo.UndoLevels[MaxUndoLevels][1].PosX);
    }
    state.SetBytesProcessed(state.iterations() * MaxUndoLevels * sizeof(doc->Undo.UndoLevels[0]));
}
BENCHMARK(BM_PushUndoSnapshotFullDepth);

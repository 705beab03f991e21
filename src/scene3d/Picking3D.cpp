// Pick marks, their colours and the selection they give.
#include "scene3d/Picking3D.h"

namespace kizamo {

namespace {

enum PickMark : std::uint32_t { Unmarked = 0, Marked = 1 };

RmColour Red(const Scene3DContext& ctx) {
    return CreateColorRGBA(1, 0, 0, ctx.state.Transparency);
}
RmColour Blue(const Scene3DContext& ctx) {
    return CreateColorRGBA(0, 0, 1, ctx.state.Transparency);
}
RmColour PaleWood(const Scene3DContext& ctx) {
    return VBColorA(PaleWoodColour, ctx.state.Transparency);
}

MeshBuilder* MeshOf(Scene3DContext& ctx, int piece) {
    MeshBuilder& mesh = ctx.state.PieceMesh[std::size_t(piece)];
    return mesh.isNothing() ? nullptr : &mesh;
}

// The frontmost object under the point as a mesh builder; `hit` tells whether anything was.
MeshBuilder PickedMesh(Scene3DContext& ctx, int x, int y, bool& hit) {
    const Pick pick = ctx.engine.Pick(x, y);
    hit = pick.PickedCount() > 0;
    return hit ? MeshBuilder::from(pick.PickedObject(0)) : MeshBuilder();
}

}  // namespace

bool PickClick(Scene3DContext& ctx, int x, int y) {
    bool hit = false;
    MeshBuilder picked = PickedMesh(ctx, x, y, hit);
    if (!hit) return false;
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        ctx.doc.Pieces[std::size_t(i)].Selected = false;
        MeshBuilder* mesh = MeshOf(ctx, i);
        if (i == ctx.doc.CurrentPiece || !mesh) continue;
        mesh->SetItemData(Unmarked);
        mesh->SetColor(PaleWood(ctx));
    }
    if (!picked.isNothing()) {
        const std::uint32_t mark = picked.ItemData() == Marked ? Unmarked : Marked;
        picked.SetItemData(mark);
        picked.SetColor(mark == Marked ? Red(ctx) : PaleWood(ctx));
    }
    SelectPickedPiece(ctx);
    return true;
}

bool ShiftPickClick(Scene3DContext& ctx, int x, int y) {
    bool hit = false;
    MeshBuilder picked = PickedMesh(ctx, x, y, hit);
    if (!hit) return false;
    if (!picked.isNothing()) {
        const std::uint32_t mark = picked.ItemData() == Marked ? Unmarked : Marked;
        picked.SetItemData(mark);
        picked.SetColor(mark == Marked ? Blue(ctx) : PaleWood(ctx));
        Draw(ctx);
    }
    SyncPickedSelection(ctx);
    return true;
}

void SyncPickedSelection(Scene3DContext& ctx) {
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i)
        if (const MeshBuilder* mesh = MeshOf(ctx, i))
            ctx.doc.Pieces[std::size_t(i)].Selected = mesh->ItemData() == Marked;
}

int SelectPickedPiece(Scene3DContext& ctx) {
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        WoodPiece& piece = ctx.doc.Pieces[std::size_t(i)];
        piece.Selected = false;
        const MeshBuilder* mesh = MeshOf(ctx, i);
        if (mesh && mesh->ItemData() == Marked) {
            ctx.doc.CurrentPiece = i;
            piece.Selected = true;
        }
    }
    return ctx.doc.CurrentPiece;
}

void MarkAllPicked(Scene3DContext& ctx) {
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        if (MeshBuilder* mesh = MeshOf(ctx, i)) {
            mesh->SetItemData(Marked);
            mesh->SetColor(Blue(ctx));
        }
        ctx.doc.Pieces[std::size_t(i)].Selected = true;
    }
    Draw(ctx);
}

void RecolourSelection3D(Scene3DContext& ctx) {
    if (!ctx.doc.ListEventsEnabled) return;
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        MeshBuilder* mesh = MeshOf(ctx, i);
        if (i == ctx.doc.CurrentPiece) {
            ctx.doc.Pieces[std::size_t(i)].Selected = true;
            if (!mesh) continue;
            mesh->SetItemData(mesh->ItemData() == Marked ? Unmarked : Marked);
            mesh->SetColor(Red(ctx));
        } else if (mesh) {
            mesh->SetItemData(Unmarked);
            mesh->SetColor(PaleWood(ctx));
        }
    }
    Draw(ctx);
}

}  // namespace kizamo

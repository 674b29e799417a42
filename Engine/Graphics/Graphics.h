#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Object;
class Renderer;

/// Keeps what is drawn and turns the scene into the 3D part of a picture: what the main camera sees, lit by the
/// sun, with the sun's shadow casters and the debug lines.
///
/// Renderers are culled by subtree: each object above a renderer keeps the bounds of what is drawn below it, and only
/// the placements and bounds of what moved are worked out again.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    RenderSettings settings;

    /// Where an object is drawn instead of at its transform, with its subtree, such as a body between two physics
    /// steps. Asked, in drawn frames, of each object on the way to a renderer that may be seen. Culling still goes
    /// by the transforms.
    std::function<std::optional<Matrix>(const Object&)> drawnMatrix;

    /// The view, the light and the meshes of the frame, seen by the main camera or else the oldest one. Without a
    /// camera the picture shows the clear colour only.
    void Draw(DrawList& picture);

    /// Only the editor and development builds keep lines. A line of no duration is drawn in the next drawn frame.
    void AddLine(Vector3 from, Vector3 to, Color color, float duration);

    /// Running cameras, oldest first.
    std::vector<Ref<Camera>> Cameras() const;
    /// The oldest running camera on an object tagged "MainCamera"; empty when there is none.
    Ref<Camera> MainCamera() const;
    /// The camera that `Draw` draws the picture from: `MainCamera`, or else the oldest running one.
    Ref<Camera> ViewCamera() const;

    /// White, on the standard shader, shared by the primitives.
    static const MaterialPtr& DefaultMaterial();

    /// What the last `Draw` did, for tests and profiles.
    struct Statistics {
        /// Renderers whose world placement was read again.
        int placed = 0;
        /// Subtrees whose bounds were worked out again.
        int refitted = 0;
        /// Subtrees skipped whole because they are out of view and cast no shadow into it.
        int culled = 0;
        /// Mesh draws in view, one for each material of each renderer.
        int instances = 0;
    };
    const Statistics& LastDraw() const { return statistics_; }

    /// For the components: they join while they run.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Moved(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);

private:
    struct Node {
        Ref<Object> object;
        std::uint32_t slot = 0;
        int parent = -1;
        std::vector<int> children;
        std::vector<Renderer*> renderers;
        /// Of the whole subtree, in world space.
        Bounds bounds;
        /// `bounds` needs working out again. When set, it is set on every ancestor too.
        bool stale = false;
        std::int64_t checked = -1;
    };
    struct Frustum;
    struct Pass;
    struct TimedLine {
        Line line;
        double until;
        std::int64_t frame;
    };

    int NodeFor(Object& object);
    void Link(int node, int parent);
    void Unlink(int node);
    void Prune(int node);
    void MarkStale(int node);
    void CheckParents(int node);
    void Refit(int node);
    void Refresh();
    void Visit(int node, Pass& view, Pass& shadow, bool testView, bool testShadow, const Matrix* correction);
    void FillSun(DrawList& picture, const Camera& camera, const Light& light, Pass& shadow);
    void FillLines(DrawList& picture);

    std::vector<Node> nodes_;
    std::vector<int> freeNodes_;
    std::vector<int> roots_;
    /// By object slot; -1 for objects without a node.
    std::vector<int> nodeOfSlot_;
    std::vector<Renderer*> renderers_;
    std::vector<Ref<Renderer>> moved_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<TimedLine> lines_;
    std::int64_t walks_ = 0;
    Statistics statistics_;

    std::unique_ptr<Pass> view_;
    std::unique_ptr<Pass> shadow_;
};

}  // namespace engine

#include "Engine/Graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Object.h"

namespace engine {
namespace {

/// Lines kept at most, so that a loop that draws lines in frames that are never drawn cannot grow without end.
constexpr std::size_t kMostLines = 1 << 16;
/// Render queues above this are blended over what is behind them and sorted from far to near.
constexpr int kLastOpaqueQueue = 2500;
constexpr float kFar = std::numeric_limits<float>::max();

/// Moves the ends of the segment from `a` to `b` inside all of the half-spaces {p : n.p + w >= 0}; false when none of
/// it is inside them all.
bool Clip(Vector3& a, Vector3& b, const Vector4* planes, int count) {
    for (int i = 0; i < count; ++i) {
        const Vector4& plane = planes[i];
        const float from = plane.x * a.x + plane.y * a.y + plane.z * a.z + plane.w;
        const float to = plane.x * b.x + plane.y * b.y + plane.z * b.z + plane.w;
        if (from < 0 && to < 0) return false;
        if (from < 0) a = a + (b - a) * (from / (from - to));
        if (to < 0) b = b + (a - b) * (to / (to - from));
    }
    return true;
}

/// Points inside both the volume of eight `corners` and `box`, among them every corner of where they meet. Each of the
/// three bits of a corner's number tells which of two opposite sides it is on, as for a box; each side must be flat.
std::vector<Vector3> Overlap(const Vector3 (&corners)[8], const Bounds& box) {
    std::vector<Vector3> points;
    if (box.IsEmpty()) return points;
    Vector3 centre;
    for (const Vector3& corner : corners) centre += corner / 8;
    // Each side as three of its corners, turned to face inwards.
    static constexpr int kSides[6][3] = {{0, 1, 3}, {4, 5, 7}, {0, 1, 5}, {2, 3, 7}, {0, 2, 6}, {1, 3, 7}};
    Vector4 sides[6];
    for (int i = 0; i < 6; ++i) {
        const Vector3 a = corners[kSides[i][0]], b = corners[kSides[i][1]], c = corners[kSides[i][2]];
        Vector3 normal = Cross(b - a, c - a);
        if (Dot(normal, centre - a) < 0) normal = -normal;
        sides[i] = {normal.x, normal.y, normal.z, -Dot(normal, a)};
    }
    const Vector4 walls[6] = {{1, 0, 0, -box.min.x}, {-1, 0, 0, box.max.x}, {0, 1, 0, -box.min.y},
                              {0, -1, 0, box.max.y}, {0, 0, 1, -box.min.z}, {0, 0, -1, box.max.z}};
    const std::array<Vector3, 8> boxCorners = box.Corners();
    // Every corner of the overlap is a corner of one volume inside the other or where an edge of one crosses a side
    // of the other: the ends of each edge clipped to the other volume.
    const auto clipEdges = [&](const Vector3* ends, const Vector4* planes) {
        for (int from = 0; from < 8; ++from) {
            for (const int bit : {1, 2, 4}) {
                if (from & bit) continue;
                Vector3 a = ends[from], b = ends[from | bit];
                if (!Clip(a, b, planes, 6)) continue;
                points.push_back(a);
                points.push_back(b);
            }
        }
    };
    clipEdges(corners, walls);
    clipEdges(boxCorners.data(), sides);
    return points;
}

}  // namespace

/// The six planes of a view volume, each pointing inwards.
struct Graphics::Frustum {
    enum class Side { Outside, Crossing, Inside };

    Frustum() = default;
    explicit Frustum(const Matrix& viewProjection) {
        const auto row = [&](int i) {
            const Vector4* c = viewProjection.columns;
            return Vector4{c[0][i], c[1][i], c[2][i], c[3][i]};
        };
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = row(3) + row(axis);
            planes[axis * 2 + 1] = row(3) - row(axis);
        }
    }

    Side Classify(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return Side::Outside;
        // Plain arithmetic: this runs twice for every object in view, each frame.
        const float cx = (bounds.min.x + bounds.max.x) * 0.5f, ex = (bounds.max.x - bounds.min.x) * 0.5f;
        const float cy = (bounds.min.y + bounds.max.y) * 0.5f, ey = (bounds.max.y - bounds.min.y) * 0.5f;
        const float cz = (bounds.min.z + bounds.max.z) * 0.5f, ez = (bounds.max.z - bounds.min.z) * 0.5f;
        Side side = Side::Inside;
        for (const Vector4& p : planes) {
            const float distance = p.x * cx + p.y * cy + p.z * cz + p.w;
            const float radius = std::abs(p.x) * ex + std::abs(p.y) * ey + std::abs(p.z) * ez;
            if (distance + radius < 0) return Side::Outside;
            if (distance - radius < 0) side = Side::Crossing;
        }
        return side;
    }

    Vector4 planes[6];
};

/// The draws of one view, gathered while the scene is walked.
struct Graphics::Pass {
    struct Key {
        const Mesh* mesh;
        const Material* material;
        bool receiveShadows;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const auto mesh = reinterpret_cast<std::uintptr_t>(key.mesh);
            const auto material = reinterpret_cast<std::uintptr_t>(key.material);
            return (mesh * 0x9E3779B97F4A7C15u) ^ (material + key.receiveShadows);
        }
    };
    struct Batch {
        MeshPtr mesh;
        MaterialPtr material;
        bool receiveShadows;
        int queue;
        int count = 0;
        int first = 0;
        float nearest;
    };
    struct Single {
        const MeshPtr* mesh;
        const MaterialPtr* material;
        bool receiveShadows;
        int queue;
        float distance;
        Matrix world;
    };

    void Begin(const Matrix& viewProjection, Vector3 eyePosition, Vector3 eyeForward) {
        frustum = Frustum(viewProjection);
        eye = eyePosition;
        forward = eyeForward;
        active = true;
        index.clear();
        batches.clear();
        items.clear();
        singles.clear();
    }

    float DistanceOf(const Matrix& world) const { return Dot(world.Origin() - eye, forward); }

    void AddBatched(const MeshPtr& mesh, const MaterialPtr* material, bool receiveShadows, int queue,
                    const Matrix& world) {
        const Key key{mesh.get(), material ? material->get() : nullptr, receiveShadows};
        // Neighbours in the scene mostly look alike, so the last batch is tried before the table.
        if (batches.empty() || !(key == lastKey)) {
            const auto [found, added] = index.try_emplace(key, static_cast<int>(batches.size()));
            if (added) batches.push_back({mesh, material ? *material : nullptr, receiveShadows, queue, 0, 0, kFar});
            lastKey = key;
            lastBatch = found->second;
        }
        Batch& batch = batches[lastBatch];
        const float distance = DistanceOf(world);
        ++batch.count;
        batch.nearest = std::min(batch.nearest, distance);
        items.emplace_back(lastBatch, world);
    }

    void AddSingle(const MeshPtr& mesh, const MaterialPtr& material, bool receiveShadows, int queue,
                   const Matrix& world) {
        singles.push_back({&mesh, &material, receiveShadows, queue, DistanceOf(world), world});
    }

    /// Appends the draws, batched ones by queue and from near to far, then single ones by queue and from far to near.
    void Finish(std::vector<Matrix>& instances, std::vector<MeshDraw>& draws) {
        std::vector<int> order(batches.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const Batch& first = batches[a];
            const Batch& second = batches[b];
            return first.queue != second.queue ? first.queue < second.queue : first.nearest < second.nearest;
        });
        int next = static_cast<int>(instances.size());
        for (int i : order) {
            Batch& batch = batches[i];
            batch.first = next;
            next += batch.count;
            draws.push_back({batch.mesh, batch.material, batch.first, batch.count, batch.receiveShadows});
            batch.count = 0;
        }
        instances.resize(next);
        for (const auto& [batchIndex, world] : items) {
            Batch& batch = batches[batchIndex];
            instances[batch.first + batch.count++] = world;
        }

        std::stable_sort(singles.begin(), singles.end(), [](const Single& a, const Single& b) {
            return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
        });
        for (const Single& single : singles) {
            draws.push_back(
                {*single.mesh, *single.material, static_cast<int>(instances.size()), 1, single.receiveShadows});
            instances.push_back(single.world);
        }
    }

    Frustum frustum;
    Vector3 eye;
    Vector3 forward;
    bool active = false;
    std::unordered_map<Key, int, KeyHash> index;
    Key lastKey{};
    int lastBatch = 0;
    std::vector<Batch> batches;
    std::vector<std::pair<int, Matrix>> items;
    std::vector<Single> singles;
};

Graphics::Graphics() : view_(std::make_unique<Pass>()), shadow_(std::make_unique<Pass>()) {}

Graphics::~Graphics() = default;

const MaterialPtr& Graphics::DefaultMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(Shader::Standard(), "Default");
    return material;
}

std::vector<Ref<Camera>> Graphics::Cameras() const { return {cameras_.begin(), cameras_.end()}; }

Ref<Camera> Graphics::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->Owner()->tag == "MainCamera") return camera;
    }
    return {};
}

Ref<Camera> Graphics::ViewCamera() const {
    if (Ref<Camera> main = MainCamera()) return main;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void Graphics::Add(Camera& camera) { cameras_.push_back(&camera); }

void Graphics::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void Graphics::Add(Light& light) { lights_.push_back(&light); }

void Graphics::Remove(Light& light) { std::erase(lights_, &light); }

void Graphics::Add(Renderer& renderer) {
    Renderer::Entry& entry = renderer.entry_.value;
    entry.index = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    entry.node = NodeFor(*renderer.Owner());
    nodes_[entry.node].renderers.push_back(&renderer);
    entry.moved = false;
    Moved(renderer);
}

void Graphics::Remove(Renderer& renderer) {
    Renderer::Entry& entry = renderer.entry_.value;
    if (entry.index < 0) return;
    renderers_[entry.index] = renderers_.back();
    renderers_[entry.index]->entry_.value.index = entry.index;
    renderers_.pop_back();
    std::erase(nodes_[entry.node].renderers, &renderer);
    MarkStale(entry.node);
    Prune(entry.node);
    entry = {};
}

void Graphics::Moved(Renderer& renderer) {
    Renderer::Entry& entry = renderer.entry_.value;
    if (entry.moved || entry.index < 0) return;
    entry.moved = true;
    moved_.emplace_back(&renderer);
}

int Graphics::NodeFor(Object& object) {
    const std::uint32_t slot = object.Slot();
    if (slot >= nodeOfSlot_.size()) nodeOfSlot_.resize(slot + 1 + slot / 2, -1);
    if (const int known = nodeOfSlot_[slot]; known >= 0) {
        if (nodes_[known].object == Ref<Object>(&object)) return known;
        // The node of an object that has gone, whose slot a new one took. It leaves the tree once the objects that
        // hung under it have been checked, as they all were moved away or destroyed.
        nodeOfSlot_[slot] = -1;
    }

    int node;
    if (freeNodes_.empty()) {
        node = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    } else {
        node = freeNodes_.back();
        freeNodes_.pop_back();
    }
    nodes_[node].object = &object;
    nodes_[node].slot = slot;
    nodeOfSlot_[slot] = node;
    const Ref<Object> parent = object.Parent();
    Link(node, parent ? NodeFor(*parent) : -1);
    return node;
}

void Graphics::Link(int node, int parent) {
    nodes_[node].parent = parent;
    (parent < 0 ? roots_ : nodes_[parent].children).push_back(node);
    MarkStale(node);
}

void Graphics::Unlink(int node) {
    const int parent = nodes_[node].parent;
    std::erase(parent < 0 ? roots_ : nodes_[parent].children, node);
    nodes_[node].parent = -1;
    if (parent >= 0) MarkStale(parent);
}

void Graphics::Prune(int node) {
    while (node >= 0 && nodes_[node].renderers.empty() && nodes_[node].children.empty()) {
        const int parent = nodes_[node].parent;
        Unlink(node);
        if (nodeOfSlot_[nodes_[node].slot] == node) nodeOfSlot_[nodes_[node].slot] = -1;
        nodes_[node] = {};
        freeNodes_.push_back(node);
        node = parent;
    }
}

void Graphics::MarkStale(int node) {
    for (; node >= 0 && !nodes_[node].stale; node = nodes_[node].parent) nodes_[node].stale = true;
}

void Graphics::CheckParents(int node) {
    // Re-parenting tells the renderers below, not the objects between them: check the chain up to the first
    // object already checked in this walk.
    while (node >= 0 && nodes_[node].checked != walks_) {
        nodes_[node].checked = walks_;
        const Ref<Object> expected = nodes_[node].object->Parent();
        const int linked = nodes_[node].parent;
        // A link to an object that has gone matches no living parent.
        const bool same = linked < 0 ? !expected : expected && nodes_[linked].object == expected;
        if (!same) {
            Unlink(node);
            Prune(linked);
            Link(node, expected ? NodeFor(*expected) : -1);
        }
        node = nodes_[node].parent;
    }
}

void Graphics::Refit(int node) {
    Node& entry = nodes_[node];
    if (!entry.stale) return;
    ++statistics_.refitted;
    Bounds bounds;
    for (const Renderer* renderer : entry.renderers) bounds.Include(renderer->entry_.value.bounds);
    for (const int child : entry.children) {
        Refit(child);
        bounds.Include(nodes_[child].bounds);
    }
    nodes_[node].bounds = bounds;
    nodes_[node].stale = false;
}

void Graphics::Refresh() {
    // Meshes are shared and may be rebuilt in place, so each frame every renderer compares its mesh's version.
    for (Renderer* renderer : renderers_) {
        const Renderer::Entry& entry = renderer->entry_.value;
        const Mesh* mesh = renderer->DrawnMesh().get();
        if (mesh != entry.mesh || (mesh && mesh->Version() != entry.meshVersion)) Moved(*renderer);
    }
    for (const Ref<Renderer>& link : moved_) {
        if (!link || link->entry_.value.index < 0) continue;
        Renderer& renderer = *link;
        Renderer::Entry& entry = renderer.entry_.value;
        CheckParents(entry.node);
        const Mesh* mesh = renderer.DrawnMesh().get();
        entry.world = renderer.Owner()->WorldMatrix();
        entry.bounds = mesh ? mesh->LocalBounds().Transformed(entry.world) : Bounds{};
        entry.mesh = mesh;
        entry.meshVersion = mesh ? mesh->Version() : 0;
        entry.moved = false;
        MarkStale(entry.node);
        ++statistics_.placed;
    }
    moved_.clear();
    for (const int root : roots_) Refit(root);
}

void Graphics::Visit(int node, Pass& view, Pass& shadow, bool testView, bool testShadow, const Matrix* correction) {
    using Side = Frustum::Side;
    const Node& entry = nodes_[node];
    if (!entry.object) return;
    const Side inView = !view.active ? Side::Outside : testView ? view.frustum.Classify(entry.bounds) : Side::Inside;
    const Side inShadow = !shadow.active ? Side::Outside
                          : testShadow   ? shadow.frustum.Classify(entry.bounds)
                                         : Side::Inside;
    if (inView == Side::Outside && inShadow == Side::Outside) {
        ++statistics_.culled;
        return;
    }

    Matrix substitute;
    if (drawnMatrix) {
        if (const std::optional<Matrix> drawn = drawnMatrix(*entry.object)) {
            substitute = *drawn * entry.object->WorldMatrix().Inverse();
            if (correction) substitute = substitute * *correction;
            correction = &substitute;
        }
    }

    for (const Renderer* renderer : entry.renderers) {
        const MeshPtr& mesh = renderer->DrawnMesh();
        const Renderer::Entry& placed = renderer->entry_.value;
        if (!mesh) continue;
        // A leaf with one renderer has that renderer's bounds, so the node's answer is the renderer's.
        const bool alone = entry.children.empty() && entry.renderers.size() == 1;
        const auto meets = [&](Side side, const Pass& pass) {
            if (side == Side::Crossing && !alone) return pass.frustum.Classify(placed.bounds) != Side::Outside;
            return side != Side::Outside;
        };
        const bool seen = !renderer->shadowOnly && meets(inView, view);
        const bool casts = renderer->castShadows && meets(inShadow, shadow);
        if (!seen && !casts) continue;
        const Matrix world = correction ? *correction * placed.world : placed.world;
        for (const MaterialPtr& material : renderer->SharedMaterials()) {
            if (!material) continue;
            const DrawState& state = material->State();
            const bool blended = state.queue > kLastOpaqueQueue;
            if (seen) {
                ++statistics_.instances;
                if (blended) {
                    view.AddSingle(mesh, material, renderer->receiveShadows, state.queue, world);
                } else {
                    view.AddBatched(mesh, &material, renderer->receiveShadows, state.queue, world);
                }
            }
            // Only alpha-tested casters need their material; the others share one depth-only draw per mesh.
            if (casts && !blended) shadow.AddBatched(mesh, state.alphaTest ? &material : nullptr, false, 0, world);
        }
    }
    for (const int child : entry.children) {
        Visit(child, view, shadow, inView == Side::Crossing, inShadow == Side::Crossing, correction);
    }
}

void Graphics::Draw(DrawList& picture) {
    statistics_ = {};
    ++walks_;
    picture.view.screen = Input::ScreenSize();
    picture.ambient = settings.ambientLight;
    picture.antiAliasing = settings.antiAliasing;
    picture.smoothEdges = settings.smoothEdges;
    picture.shadowMapSize = settings.shadowMapSize;

    const Ref<Camera> main = ViewCamera();
    Refresh();
    if (main) {
        const Camera& camera = *main;
        picture.view.view = camera.ViewMatrix();
        picture.view.projection = camera.ProjectionMatrix();
        picture.view.position = camera.Owner()->Position();
        picture.clearColor = camera.backgroundColor;

        view_->Begin(picture.view.projection * picture.view.view, picture.view.position, camera.Owner()->Forward());
        shadow_->active = false;
        if (!lights_.empty()) FillSun(picture, camera, *lights_.front(), *shadow_);
        for (const int root : roots_) Visit(root, *view_, *shadow_, true, true, nullptr);
        view_->Finish(picture.instances, picture.meshes);
        if (shadow_->active) shadow_->Finish(picture.instances, picture.shadowCasters);
    }
    FillLines(picture);
}

void Graphics::FillSun(DrawList& picture, const Camera& camera, const Light& light, Pass& shadow) {
    const Object& owner = *light.Owner();
    Sun& sun = picture.sun.emplace();
    sun.direction = owner.Forward();
    sun.color = light.color;
    sun.intensity = light.intensity;
    sun.shadowStrength = light.shadows == LightShadows::None ? 0 : Clamp01(light.shadowStrength);
    sun.softShadows = light.shadows == LightShadows::Soft;
    if (sun.shadowStrength <= 0 || settings.shadowMapSize <= 0) return;

    // What shadows can fall on: the part of the view that they reach, where anything is drawn at all. Looking down,
    // most of that part of the view lies below the ground.
    const float reach = std::min(settings.shadowDistance, camera.farClipPlane);
    const Vector2Int screen = picture.view.screen;
    Vector3 corners[8];
    int count = 0;
    for (const float depth : {camera.nearClipPlane, reach}) {
        for (const float x : {0.0f, 1.0f}) {
            for (const float y : {0.0f, 1.0f}) {
                corners[count++] = camera.ScreenToWorldPoint({x * screen.x, y * screen.y, depth});
            }
        }
    }
    Bounds scene;
    for (const int root : roots_) scene.Include(nodes_[root].bounds);
    const std::vector<Vector3> seen = Overlap(corners, scene);
    if (seen.empty()) return;

    const Vector3 up = std::abs(sun.direction.y) > 0.99f ? kForward : kUp;
    const Quaternion turn = Quaternion::Look(sun.direction, up);
    const Quaternion back = turn.Inverse();
    Bounds lit;
    for (const Vector3& point : seen) lit.Include(back * point);
    // Sizes change in steps of a sixteenth or less and the box moves by whole texels, so that shadow edges neither
    // swim nor crawl as the camera moves.
    const auto stepped = [size = static_cast<float>(settings.shadowMapSize)](float half) {
        half = std::max(half * (1 + 2 / size), 0.5f);
        const float step = std::exp2(std::floor(std::log2(half)) - 4);
        return std::ceil(half / step) * step;
    };
    const Vector2 half{stepped(lit.Size().x / 2), stepped(lit.Size().y / 2)};
    const Vector2 texel = half * (2.0f / settings.shadowMapSize);
    const Vector2 middle{std::round(lit.Center().x / texel.x) * texel.x,
                         std::round(lit.Center().y / texel.y) * texel.y};

    // Casters between the sun and the view count too: reach back to the first thing drawn at all.
    const float nearest = std::min(lit.min.z, scene.Transformed(Matrix::Place({}, back)).min.z);
    const float depth = std::max(lit.max.z - nearest, 0.01f);
    const Vector3 eye = turn * Vector3{middle.x, middle.y, nearest};
    sun.shadowViewProjection = Matrix::Orthographic(half, 0, depth) * Matrix::Place(eye, turn).Inverse();
    shadow.Begin(sun.shadowViewProjection, eye, sun.direction);
}

void Graphics::AddLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (!Application::IsEditor() && !Application::IsDevelopmentBuild()) return;
    if (lines_.size() >= kMostLines) {
        std::erase_if(lines_, [now = Time::Now()](const TimedLine& line) { return line.until < now; });
        if (lines_.size() >= kMostLines) lines_.erase(lines_.begin());
    }
    lines_.push_back({{from, to, Color32::From(color)}, Time::Now() + std::max(duration, 0.0f), Time::Frame()});
}

void Graphics::FillLines(DrawList& picture) {
    const double now = Time::Now();
    const std::int64_t frame = Time::Frame();
    for (const TimedLine& line : lines_) picture.lines.push_back(line.line);
    // A line lasts until its time has passed and it has been drawn in at least one frame.
    std::erase_if(lines_, [&](const TimedLine& line) { return line.until <= now && line.frame <= frame; });
}

}  // namespace engine

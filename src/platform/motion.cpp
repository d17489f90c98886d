// Poses: the model transform, motion attachments and their blend, frame matrices, skinning.
#include <algorithm>
#include <cmath>

#include "platform/internal/model_data.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"

namespace kit_internal {

namespace {

// Turns animation attachments into frame matrices and uses those matrices to place mesh vertices.
// The attach, time and blend rate calls only edit a model's attachment slots and mark its pose
// dirty. UpdatePose later samples the attached clips, blends them by weight over the file pose,
// and fills the local and world matrices. SkinnedVertex reads those world matrices, so UpdatePose
// must run before it after a change. This counter is shared by the models and supplies the stamp
// given to a recomputed pose.
std::uint64_t PoseCounter = 0;

void QuatNormalize(float q[4]) {
    const float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    // A zero or non-finite length has no usable direction, so the identity rotation stands in and
    // no division by zero happens.
    if (len <= 0.0f || !std::isfinite(len)) { q[0] = q[1] = q[2] = 0; q[3] = 1; return; }
    for (int i = 0; i < 4; ++i) q[i] /= len;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return Vec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Index of the last key at or before time (keys sorted by time) and the fraction to the next.
// A file's keys may be out of order or carry times that are not numbers: every comparison is
// written so that one with a NaN picks the first or the last key, and the search's answer is
// kept between them, so that i + 1 always names a key.
template <typename Key>
bool FindKey(const std::vector<Key>& keys, float time, std::size_t& i, float& f) {
    // With no keys, i and f stay unset, so a caller may read them only after a true result.
    if (keys.empty()) return false;
    if (!(time > keys.front().time) || keys.size() == 1) { i = 0; f = 0; return true; }
    if (!(time < keys.back().time)) { i = keys.size() - 1; f = 0; return true; }
    // upper_bound gives the first key later than time, so the key wanted is one before it. With
    // keys at 0, 10 and 20, time 13 finds index 2, giving i = 1 and f = 0.3.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    i = std::clamp<std::size_t>(static_cast<std::size_t>(it - keys.begin()), 1, keys.size() - 1) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    // Two keys sharing one time give a zero span; f is then 0 instead of a division by zero.
    f = span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 0.0f;
    return true;
}

// Position, scale and rotation have separate key lists that need not share times. A list without
// keys leaves that part at the value from rest.
Trs SampleChannel(const AnimChannel& ch, float time, const Trs& rest) {
    Trs out = rest;
    std::size_t i;
    float f;
    if (FindKey(ch.position, time, i, f))
        out.t = f > 0 ? Lerp(ch.position[i].v, ch.position[i + 1].v, f) : ch.position[i].v;
    if (FindKey(ch.scale, time, i, f))
        out.s = f > 0 ? Lerp(ch.scale[i].v, ch.scale[i + 1].v, f) : ch.scale[i].v;
    if (FindKey(ch.rotation, time, i, f)) {
        const float* a = ch.rotation[i].q;
        if (f > 0) {
            const float* b = ch.rotation[i + 1].q;
            const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
            // q and -q are the same rotation, so a negative dot flips b to make the blend take the
            // shorter way round.
            const float sign = dot < 0 ? -1.0f : 1.0f;
            for (int k = 0; k < 4; ++k) out.q[k] = a[k] * (1 - f) + b[k] * sign * f;
            // A straight blend of two unit quaternions is shorter than 1, and TrsToMatrix needs
            // unit length for a pure rotation.
            QuatNormalize(out.q);
        } else {
            for (int k = 0; k < 4; ++k) out.q[k] = a[k];
        }
    }
    return out;
}

}  // namespace

Mat4 TrsToMatrix(const Trs& trs) {
    const float x = trs.q[0], y = trs.q[1], z = trs.q[2], w = trs.q[3];
    // Row-vector form of the rotation (the transpose of the column-vector matrix).
    Mat4 r;
    r.m[0][0] = 1 - 2 * (y * y + z * z); r.m[0][1] = 2 * (x * y + z * w);     r.m[0][2] = 2 * (x * z - y * w);
    r.m[1][0] = 2 * (x * y - z * w);     r.m[1][1] = 1 - 2 * (x * x + z * z); r.m[1][2] = 2 * (y * z + x * w);
    r.m[2][0] = 2 * (x * z + y * w);     r.m[2][1] = 2 * (y * z - x * w);     r.m[2][2] = 1 - 2 * (x * x + y * y);
    // Scaling whole rows means a row vector is scaled along its own axes first and rotated
    // afterwards. MatrixToTrs relies on this when it reads the scales back as row lengths.
    for (int j = 0; j < 3; ++j) {
        r.m[0][j] *= trs.s.x;
        r.m[1][j] *= trs.s.y;
        r.m[2][j] *= trs.s.z;
    }
    r.m[3][0] = trs.t.x; r.m[3][1] = trs.t.y; r.m[3][2] = trs.t.z;
    return r;
}

// Splits a matrix into the parts TrsToMatrix combines. Shear has no place in a Trs, so a sheared
// matrix does not come back unchanged.
Trs MatrixToTrs(const Mat4& m) {
    Trs out;
    out.t = Vec3{m.m[3][0], m.m[3][1], m.m[3][2]};
    Vec3 rows[3];
    float s[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = Vec3{m.m[i][0], m.m[i][1], m.m[i][2]};
        s[i] = VectorLength(rows[i]);
        // A row scaled to nothing has lost its direction; the matching unit axis replaces it so
        // that the division is avoided.
        rows[i] = s[i] > 0 ? VectorScale(rows[i], 1.0f / s[i]) : Vec3{i == 0 ? 1.0f : 0, i == 1 ? 1.0f : 0, i == 2 ? 1.0f : 0};
    }
    // A negative triple product means the axes are mirrored, which no quaternion can express, so
    // the mirror moves into the x scale. For a pure scale of (1, 1, -2) this yields scale (-1, 1,
    // 2) and a half turn about y, which multiply back to the same matrix.
    if (VectorDot(VectorCross(rows[0], rows[1]), rows[2]) < 0) {
        s[0] = -s[0];
        rows[0] = VectorScale(rows[0], -1.0f);
    }
    out.s = Vec3{s[0], s[1], s[2]};
    // rows[] is the row-vector rotation M; the column-vector matrix is R = M^T.
    const float r00 = rows[0].x, r01 = rows[1].x, r02 = rows[2].x;
    const float r10 = rows[0].y, r11 = rows[1].y, r12 = rows[2].y;
    const float r20 = rows[0].z, r21 = rows[1].z, r22 = rows[2].z;
    const float trace = r00 + r11 + r22;
    float q[4];
    // The branches choose a quaternion component that is large enough to divide by: w when the
    // trace is positive, otherwise the one belonging to the largest diagonal entry. For the
    // identity the trace is 3, k is 4 and w becomes 1.
    if (trace > 0) {
        const float k = std::sqrt(trace + 1.0f) * 2;
        q[3] = 0.25f * k; q[0] = (r21 - r12) / k; q[1] = (r02 - r20) / k; q[2] = (r10 - r01) / k;
    } else if (r00 > r11 && r00 > r22) {
        const float k = std::sqrt(1.0f + r00 - r11 - r22) * 2;
        q[3] = (r21 - r12) / k; q[0] = 0.25f * k; q[1] = (r01 + r10) / k; q[2] = (r02 + r20) / k;
    } else if (r11 > r22) {
        const float k = std::sqrt(1.0f + r11 - r00 - r22) * 2;
        q[3] = (r02 - r20) / k; q[0] = (r01 + r10) / k; q[1] = 0.25f * k; q[2] = (r12 + r21) / k;
    } else {
        const float k = std::sqrt(1.0f + r22 - r00 - r11) * 2;
        q[3] = (r10 - r01) / k; q[0] = (r02 + r20) / k; q[1] = (r12 + r21) / k; q[2] = 0.25f * k;
    }
    QuatNormalize(q);
    for (int i = 0; i < 4; ++i) out.q[i] = q[i];
    return out;
}

Mat4 ModelTransform(const ModelData& model) {
    // A matrix set as a whole replaces scale, rotation and position together; they are not
    // combined with it.
    if (model.useMatrix) return model.matrix;
    // p * Scale * RotZ * RotX * RotY * Translation
    Mat4 m = MakeScaleMatrix(model.scale);
    m = MultiplyMatrix(m, MakeRotationZ(model.rotation.z));
    m = MultiplyMatrix(m, MakeRotationX(model.rotation.x));
    m = MultiplyMatrix(m, MakeRotationY(model.rotation.y));
    m = MultiplyMatrix(m, MakeTranslationMatrix(model.position));
    return m;
}

// Nothing is computed here, so several changes in a row cost one recompute at the next UpdatePose.
void MarkPoseDirty(ModelData& model) { model.poseDirty = true; }

// Works in two passes: the attachments add weighted sums per frame, then the sums become local
// matrices and are chained into world matrices. A clean pose returns at once and keeps its stamp.
void UpdatePose(ModelData& model) {
    if (!model.poseDirty) return;
    const int count = static_cast<int>(model.frames.size());
    model.local.assign(count, Mat4{});
    model.world.assign(count, Mat4{});

    // Weighted sums per frame.
    struct Accum { Vec3 t; float q[4] = {0, 0, 0, 0}; Vec3 s; float weight = 0; };
    std::vector<Accum> acc(count);
    bool anyAttached = false;
    for (const AttachData& a : model.attach) {
        if (!a.used) continue;
        // A negative source means the clip belongs to this model. A source that can't be found, or
        // an index outside its clips, makes the attachment add nothing, not even weight.
        const ModelData* src = a.sourceModel < 0 ? &model : FindModel(a.sourceModel);
        if (!src || a.anim < 0 || a.anim >= static_cast<int>(src->anims.size())) continue;
        // Negative and non-finite rates count as 0, so an attachment can't subtract from the
        // others.
        const float w = std::isfinite(a.rate) ? std::max(a.rate, 0.0f) : 0.0f;
        if (w <= 0) continue;
        anyAttached = true;
        const AnimClip& clip = src->anims[a.anim];
        // Marks the frames this attachment has already moved. If two channels map to one frame the
        // first wins, since adding both would count the weight twice.
        std::vector<char> touched(count, 0);
        for (std::size_t c = 0; c < clip.channels.size(); ++c) {
            const int f = c < a.channelFrames.size() ? a.channelFrames[c] : -1;
            if (f < 0 || f >= count || touched[f]) continue;
            touched[f] = 1;
            // Parts the channel has no keys for come from the file pose of this model's frame,
            // even when the clip belongs to another model.
            const Trs trs = SampleChannel(clip.channels[c], a.time, model.frames[f].fileTrs);
            Accum& ac = acc[f];
            // Quaternions are summed on one side so that opposite signs don't cancel. The first
            // one meets a zero sum, so its dot is 0 and it keeps its sign.
            const float dot = ac.q[0] * trs.q[0] + ac.q[1] * trs.q[1] + ac.q[2] * trs.q[2] + ac.q[3] * trs.q[3];
            const float sign = dot < 0 ? -1.0f : 1.0f;
            ac.t = VectorAdd(ac.t, VectorScale(trs.t, w));
            ac.s = VectorAdd(ac.s, VectorScale(trs.s, w));
            for (int k = 0; k < 4; ++k) ac.q[k] += trs.q[k] * w * sign;
            ac.weight += w;
        }
        // Frames this motion does not move keep their file pose at this weight.
        for (int f = 0; f < count; ++f) {
            if (touched[f]) continue;
            acc[f].weight += w;
            const Trs& rest = model.frames[f].fileTrs;
            Accum& ac = acc[f];
            const float dot = ac.q[0] * rest.q[0] + ac.q[1] * rest.q[1] + ac.q[2] * rest.q[2] + ac.q[3] * rest.q[3];
            const float sign = dot < 0 ? -1.0f : 1.0f;
            ac.t = VectorAdd(ac.t, VectorScale(rest.t, w));
            ac.s = VectorAdd(ac.s, VectorScale(rest.s, w));
            for (int k = 0; k < 4; ++k) ac.q[k] += rest.q[k] * w * sign;
        }
    }

    const Mat4 root = ModelTransform(model);
    for (int f = 0; f < count; ++f) {
        const FrameData& fr = model.frames[f];
        // A user matrix replaces the frame's local matrix, animation included, but the parent's
        // world matrix still applies to it.
        if (fr.hasUserMatrix) {
            model.local[f] = fr.userMatrix;
        } else if (!anyAttached || acc[f].weight <= 0) {
            // The file's own matrix is used directly, which keeps anything a Trs could not hold.
            model.local[f] = fr.fileLocal;
        } else {
            Accum ac = acc[f];
            // With one attachment at rate 0.25 giving x = 8 and a file pose of x = 4, the result
            // is 0.25 * 8 + 0.75 * 4 = 5, so low rates fade towards the file pose.
            if (ac.weight < 1.0f) {   // the file pose fills the rest
                const float w = 1.0f - ac.weight;
                const Trs& rest = fr.fileTrs;
                const float dot = ac.q[0] * rest.q[0] + ac.q[1] * rest.q[1] + ac.q[2] * rest.q[2] + ac.q[3] * rest.q[3];
                const float sign = dot < 0 ? -1.0f : 1.0f;
                ac.t = VectorAdd(ac.t, VectorScale(rest.t, w));
                ac.s = VectorAdd(ac.s, VectorScale(rest.s, w));
                for (int k = 0; k < 4; ++k) ac.q[k] += rest.q[k] * w * sign;
                ac.weight = 1.0f;
            }
            Trs trs;
            // Totals above 1 become an average: x = 10 at rate 1 and x = 20 at rate 3 give 70 / 4
            // = 17.5.
            trs.t = VectorScale(ac.t, 1.0f / ac.weight);
            trs.s = VectorScale(ac.s, 1.0f / ac.weight);
            for (int k = 0; k < 4; ++k) trs.q[k] = ac.q[k];
            // Normalizing removes the total weight from the quaternion, so it needs no division of
            // its own.
            QuatNormalize(trs.q);
            model.local[f] = TrsToMatrix(trs);
        }
        // Vectors are rows, so local comes first and the parent second. The parent's world matrix
        // must already be filled, which requires parents to stand before their children in frames.
        model.world[f] = MultiplyMatrix(model.local[f], fr.parent >= 0 ? model.world[fr.parent] : root);
    }
    model.poseDirty = false;
    model.poseStamp = ++PoseCounter;
}

// Gives one vertex's position and normal in world space. The mesh's frame and its bone indices are
// used unchecked, so they must be in range.
void SkinnedVertex(const ModelData& model, const MeshData& mesh, std::size_t v, Vec3& pos, Vec3& nrm) {
    const Vec3 p = mesh.positions[v];
    const Vec3 n = mesh.normals[v];
    const Mat4& frameWorld = model.world[mesh.frame];
    if (mesh.bones.empty()) {
        pos = TransformPoint(p, frameWorld);
        nrm = NormalizeVector(TransformDirection(n, frameWorld));
        return;
    }
    Vec3 sp, sn;
    float total = 0;
    for (int k = 0; k < 4; ++k) {
        const float w = mesh.boneWeight[v * 4 + k];
        if (w <= 0) continue;
        const SkinBone& b = mesh.bones[mesh.boneIndex[v * 4 + k]];
        // The offset acts first, bringing the mesh point into the bone's space, and the bone's
        // current world matrix then carries it out.
        const Mat4 m = MultiplyMatrix(b.offset, model.world[b.frame]);
        sp = VectorAdd(sp, VectorScale(TransformPoint(p, m), w));
        sn = VectorAdd(sn, VectorScale(TransformDirection(n, m), w));
        total += w;
    }
    // Weights of 0.5 and 0.25 leave 0.25 for the mesh's frame; without it the vertex would be
    // drawn towards the origin.
    if (total < 1.0f) {   // weights short of 1 follow the mesh's own frame
        const float w = 1.0f - total;
        sp = VectorAdd(sp, VectorScale(TransformPoint(p, frameWorld), w));
        sn = VectorAdd(sn, VectorScale(TransformDirection(n, frameWorld), w));
    } else if (total > 1.0f) {
        // Only the position is divided, because the normal is brought to unit length below.
        sp = VectorScale(sp, 1.0f / total);
    }
    pos = sp;
    const float len = VectorLength(sn);
    // Opposing normals can cancel to zero, and a fixed upward one then avoids dividing by zero.
    nrm = len > 0 ? VectorScale(sn, 1.0f / len) : Vec3{0, 1, 0};
}

}  // namespace kit_internal

using namespace kit_internal;

namespace {
// Returns null for an unknown model, an index out of range or a free slot. A non-null result also
// proves the model exists, which lets callers dereference FindModel(model) directly.
AttachData* AttachOf(int model, int attachIndex) {
    ModelData* m = FindModel(model);
    if (!m || attachIndex < 0 || attachIndex >= MaxAttachments || !m->attach[attachIndex].used) return nullptr;
    return &m->attach[attachIndex];
}
// The clip is looked up again on each call because the slot stores indices, not pointers.
const AnimClip* ClipOf(const AttachData& a, const ModelData& owner) {
    const ModelData* src = a.sourceModel < 0 ? &owner : FindModel(a.sourceModel);
    if (!src || a.anim < 0 || a.anim >= static_cast<int>(src->anims.size())) return nullptr;
    return &src->anims[a.anim];
}
}  // namespace

// An unknown model gives -1, which sets it apart from a model with no animations.
int GetModelAnimCount(int model) { ModelData* m = FindModel(model); return m ? static_cast<int>(m->anims.size()) : -1; }
const char* GetModelAnimName(int model, int anim) {
    ModelData* m = FindModel(model);
    if (!m || anim < 0 || anim >= static_cast<int>(m->anims.size())) return "";
    // The pointer refers to the model's own string, so it must not be used after that string
    // changes or is destroyed.
    return m->anims[anim].name.c_str();
}
float GetModelAnimTotalTimeByIndex(int model, int anim) {
    ModelData* m = FindModel(model);
    if (!m || anim < 0 || anim >= static_cast<int>(m->anims.size())) return 0.0f;
    return m->anims[anim].totalTime;
}

// Takes the lowest free slot and returns its index, which the other attachment calls expect. The
// channel-to-frame mapping is worked out once here, so UpdatePose does no name lookups.
int AttachModelAnim(int model, int animIndex, int sourceModel, int matchByName) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    // Passing the model's own handle as the source is the same as passing a negative one; both are
    // stored as -1.
    const bool own = sourceModel < 0 || sourceModel == model;
    const ModelData* src = own ? m : FindModel(sourceModel);
    if (!src || animIndex < 0 || animIndex >= static_cast<int>(src->anims.size())) return -1;
    for (int i = 0; i < MaxAttachments; ++i) {
        AttachData& a = m->attach[i];
        if (a.used) continue;
        a = AttachData{};
        a.used = true;
        a.anim = animIndex;
        a.sourceModel = own ? -1 : sourceModel;
        const AnimClip& clip = src->anims[animIndex];
        // Channels start at -1, which UpdatePose skips, so a name without a match moves nothing.
        a.channelFrames.assign(clip.channels.size(), -1);
        const FrameNames names = !own && matchByName ? FirstFrameOfEachName(*m) : FrameNames{};
        for (std::size_t c = 0; c < clip.channels.size(); ++c) {
            if (own) { a.channelFrames[c] = clip.channels[c].frame; continue; }
            if (matchByName) {
                const auto found = names.find(clip.channels[c].frameName);
                if (found != names.end()) a.channelFrames[c] = found->second;
            } else {
                const int f = clip.channels[c].frame;
                // Without names, frames pair by position. A channel for frame 30 on a model with
                // 20 frames becomes -1 instead of indexing past the end.
                a.channelFrames[c] = f < static_cast<int>(m->frames.size()) ? f : -1;
            }
        }
        MarkPoseDirty(*m);
        return i;
    }
    // All slots are in use; nothing was changed.
    return -1;
}

// Frees the slot without moving the others, so indices held for other attachments stay valid.
int DetachModelAnim(int model, int attachIndex) {
    AttachData* a = AttachOf(model, attachIndex);
    if (!a) return -1;
    *a = AttachData{};
    MarkPoseDirty(*FindModel(model));
    return 0;
}

float GetModelAnimTotalTime(int model, int attachIndex) {
    AttachData* a = AttachOf(model, attachIndex);
    if (!a) return 0.0f;
    const AnimClip* clip = ClipOf(*a, *FindModel(model));
    return clip ? clip->totalTime : 0.0f;
}

int SetModelAnimTime(int model, int attachIndex, float time) {
    AttachData* a = AttachOf(model, attachIndex);
    if (!a) return -1;
    // The time is neither wrapped nor limited to the clip's length: past the last key the pose
    // holds, so looping is up to the caller.
    a->time = std::isfinite(time) ? time : 0.0f;
    MarkPoseDirty(*FindModel(model));
    return 0;
}
float GetModelAnimTime(int model, int attachIndex) { AttachData* a = AttachOf(model, attachIndex); return a ? a->time : 0.0f; }

int SetModelAnimBlendRate(int model, int attachIndex, float rate) {
    AttachData* a = AttachOf(model, attachIndex);
    if (!a) return -1;
    // A negative rate is stored and reported as given, but UpdatePose treats it as 0.
    a->rate = std::isfinite(rate) ? rate : 0.0f;
    MarkPoseDirty(*FindModel(model));
    return 0;
}
// The result 0 can mean a rate of 0 or no such attachment; GetModelAttachedAnimIndex tells them
// apart with -1.
float GetModelAnimBlendRate(int model, int attachIndex) { AttachData* a = AttachOf(model, attachIndex); return a ? a->rate : 0.0f; }
int GetModelAttachedAnimIndex(int model, int attachIndex) { AttachData* a = AttachOf(model, attachIndex); return a ? a->anim : -1; }

#pragma once
// An agent that walks its object over the navigation meshes. The crowd of each mesh steps once a
// frame in the navigation stage, with the scaled frame time (time scale 0 stops every agent);
// agents avoid one another and non-carving obstacles.
//
// Placement: enabling the agent, Warp, and any change of the meshes put it on the nearest mesh
// point within 2 units (any area) of where it stands; with none it is off the mesh (one warning)
// and does not move until it is placed again.
//
// Paths: SetDestination snaps the point to the agent's mesh (its areas, within 4 units across
// and 8 up or down) and asks for a path; pathPending is true until the next navigation step,
// which plans the whole path at once. A destination that cannot be reached gives a partial path
// to the nearest reachable point; one with no mesh near it an invalid one (no path).
// remainingDistance is the length along the path's corners from the agent to its end: 0 before
// the first path, kept while a new one is pending. Within stoppingDistance of the end (or at
// it when that is 0) the agent stops and holds its place; pushed away, it walks back.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    // Maximum speed in units per second. Default 3.5.
    float speed() const { return _speed; }
    void SetSpeed(float speed);
    // Maximum change of velocity in units per second squared. Default 8.
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Turning speed in degrees per second. Default 120.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    // Default 0.
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);
    // Slows down before the end of the path; without it the agent walks at speed up to the end.
    // Default true.
    bool autoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool brake) { _autoBraking = brake; }
    // Default 0.5 and 2.
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    // The transform stands this far above the mesh point (along world up). Default 0.
    float baseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset);
    // Areas the agent may walk (bit i: area i; -1 all). Default -1.
    int areaMask() const { return _areaMask; }
    void SetAreaMask(int mask);
    // A stopped agent keeps its path but brakes and stands. Default false.
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }
    // Whether the agent moves the transform's position, turns it toward its motion, and tilts it
    // with the floor. Default true each.
    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool update);
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    bool updateUpAxis() const { return _updateUpAxis; }
    void SetUpdateUpAxis(bool update) { _updateUpAxis = update; }

    // Where the agent stands (the mesh point plus the base offset), whether or not it moves the
    // transform.
    const Vector3& nextPosition() const { return _nextPosition; }
    const Vector3& velocity() const { return _velocity; }
    // The velocity it steers for, avoidance included.
    const Vector3& desiredVelocity() const { return _desiredVelocity; }

    // False with a warning when the agent is not active and enabled, or off the mesh.
    bool SetDestination(const Vector3& target);
    bool pathPending() const { return _pathPending; }
    bool hasPath() const { return _hasPath; }
    NavMeshPathStatus pathStatus() const { return _pathStatus; }
    float remainingDistance() const { return _remainingDistance; }
    // Drops the path (and a pending request); the agent brakes and stands.
    void ResetPath();
    // Moves the agent to the point: placed on the mesh within 2 units (the path dropped), else off
    // the mesh at the point (one warning). False when off the mesh or not active and enabled.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return _meshId != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    bool _autoBraking = true;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _baseOffset = 0.0f;
    int _areaMask = -1;
    bool _isStopped = false;
    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _updateUpAxis = true;

    // Run state, kept by NavWorld.
    Vector3 _nextPosition;
    Vector3 _velocity;
    Vector3 _desiredVelocity;
    bool _pathPending = false;
    bool _hasPath = false;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathComplete;
    float _remainingDistance = 0.0f;
    Vector3 _requested;          // the destination asked for
    bool _hasRequest = false;    // a destination was asked for and not dropped
    Vector3 _target;             // the end of the path (the destination or the nearest reachable point)
    unsigned int _targetPoly = 0;
    int _meshId = 0;             // the mesh it stands on, 0 off the mesh
    int _crowdIndex = -1;
    bool _holding = false;       // at the end of its path, standing
    bool _final = false;         // on the last straight stretch, steered by velocity
    bool _crowded = false;       // steers with the crowded avoidance set
    bool _warnedOffMesh = false;
    bool _paramsDirty = true;
    uint64_t _writtenStamp = 0;  // the transform's change stamp after the agent last moved it
};

}  // namespace engine

// Singular values, the spectral norm and the eigenvalues of symmetric matrices.
#include "framework/extras/Matrix33.h"

#include <algorithm>
#include <limits>

namespace verdantia {
namespace {

constexpr int kMaxNewtonSteps = 16;
constexpr int kMaxQLSteps = 32;

/// A rotation in one coordinate plane.
struct Turn {
    float cosine = 1;
    float sine = 0;

    /// The turn that leaves 0 in place of `z` when applied to the pair (y, z).
    static Turn Clearing(float y, float z) {
        const float length = std::hypot(y, z);
        return length > 0 ? Turn{-y / length, z / length} : Turn{};
    }

    void Apply(float& p, float& q) const {
        const float oldP = p;
        p = cosine * oldP - sine * q;
        q = sine * oldP + cosine * q;
    }
};

void TurnRows(Matrix33& m, int first, int second, Turn turn) {
    for (int column = 0; column < 3; ++column) turn.Apply(m[first][column], m[second][column]);
}

void TurnColumns(Matrix33& m, int first, int second, Turn turn) {
    for (int row = 0; row < 3; ++row) turn.Apply(m[row][first], m[row][second]);
}

/// The product L * A * R. Each turn of A is undone in L or R, so the product stays.
struct Factors {
    Matrix33& A;
    Matrix33& L;
    Matrix33& R;

    void TurnLeft(int first, int second, Turn turn) const {
        TurnRows(A, first, second, turn);
        TurnColumns(L, first, second, turn);
    }

    void TurnRight(int first, int second, Turn turn) const {
        TurnColumns(A, first, second, turn);
        TurnRows(R, first, second, turn);
    }
};

/// The reflection that folds `v` onto a coordinate axis.
Matrix33 Householder(const Vector3& v, const Vector3& axis) {
    const float length = std::hypot(v.x, v.y, v.z);
    if (length == 0) return Matrix33::IDENTITY;

    const float leading = Dot(v, axis);
    const float shift = leading > 0 ? length : -length;
    const Vector3 normal = (v + axis * shift) / (leading + shift);
    Matrix33 projection;
    Matrix33::TensorProduct(normal, normal, projection);
    return Matrix33::IDENTITY - projection * (2 / Dot(normal, normal));
}

void ClearOutsideBands(Matrix33& A) {
    A[0][2] = A[1][0] = A[2][0] = A[2][1] = 0;
}

bool IsCouplingNegligible(const Matrix33& A, int i) {
    return std::abs(A[i][i + 1]) <= Matrix33::ms_fSvdEpsilon * (std::abs(A[i][i]) + std::abs(A[i + 1][i + 1]));
}

/// Diagonalises the 2x2 block at (i, i) in closed form. Angles are used in place of their tangents, which a singular
/// block makes infinite.
void DiagonalizeBlock(const Factors& factors, int i) {
    const Matrix33& A = factors.A;
    const int j = i + 1;
    const double a = A[i][i], b = A[i][j], d = A[j][j];
    const double spread = a * a - d * d + b * b;
    const double angle = std::atan2(2 * std::abs(b * d), b * d > 0 ? -spread : spread) / 2;
    factors.TurnLeft(i, j, {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});

    // The rows are at right angles now; the longer one tells the remaining turn more exactly.
    const bool upperIsLonger = std::hypot(A[i][i], A[i][j]) >= std::hypot(A[j][i], A[j][j]);
    Turn turn = upperIsLonger ? Turn::Clearing(A[i][i], A[i][j]) : Turn::Clearing(A[j][j], -A[j][i]);
    if (turn.cosine < 0) turn = {-turn.cosine, -turn.sine};
    factors.TurnRight(i, j, turn);
}

/// A zero above the last row's diagonal entry stalls the shifted step. Turning its row into the rows below empties the
/// row and so splits the matrix. False when there is no such zero.
bool SplitAtZeroDiagonal(const Factors& factors) {
    Matrix33& A = factors.A;
    const float noise = std::numeric_limits<float>::epsilon() * (std::abs(A[0][1]) + std::abs(A[1][2]));
    for (int row : {1, 0}) {
        if (std::abs(A[row][row]) > noise) continue;
        for (int below = row + 1; below < 3; ++below)
            factors.TurnLeft(below, row, Turn::Clearing(A[below][below], A[row][below]));
        A[row][row] = A[row][row + 1] = 0;
        ClearOutsideBands(A);
        return true;
    }
    return false;
}

/// False when the bidiagonal A does not become diagonal within the step limit.
bool Diagonalize(const Factors& factors) {
    for (int step = 0; step < Matrix33::ms_iSvdMaxIterations; ++step) {
        const bool upperDone = IsCouplingNegligible(factors.A, 0);
        const bool lowerDone = IsCouplingNegligible(factors.A, 1);
        if (upperDone != lowerDone) DiagonalizeBlock(factors, upperDone ? 1 : 0);
        if (upperDone || lowerDone) return true;
        if (!SplitAtZeroDiagonal(factors)) Matrix33::GolubKahanStep(factors.A, factors.L, factors.R);
    }
    return false;
}

/// The eigenvalue of the lower 2x2 block of transpose(A) * A that is nearer to the block's last entry.
double WilkinsonShift(const Matrix33& A) {
    const double a01 = A[0][1], a11 = A[1][1], a12 = A[1][2], a22 = A[2][2];
    const double t11 = a01 * a01 + a11 * a11;
    const double t22 = a12 * a12 + a22 * a22;
    const double discriminant = std::hypot(t11 - t22, 2 * a11 * a12);
    const double larger = (t11 + t22 + discriminant) / 2;
    const double smaller = (t11 + t22 - discriminant) / 2;
    return std::abs(larger - t22) <= std::abs(smaller - t22) ? larger : smaller;
}

/// The last index of the block that starts at `first`: the first whose subdiagonal entry is lost in rounding.
int EndOfBlock(const float diagonal[3], const float subdiagonal[3], int first) {
    for (int i = first; i < 2; ++i) {
        const float neighbours = std::abs(diagonal[i]) + std::abs(diagonal[i + 1]);
        if (std::abs(subdiagonal[i]) + neighbours == neighbours) return i;
    }
    return 2;
}

/// One QL step with an implicit shift on the block from `first` to `last`.
void QLStep(Matrix33& vectors, float diagonal[3], float subdiagonal[3], int first, int last) {
    const float gap = (diagonal[first + 1] - diagonal[first]) / (2 * subdiagonal[first]);
    const float root = std::hypot(gap, 1.0f);
    float g = diagonal[last] - diagonal[first] + subdiagonal[first] / (gap < 0 ? gap - root : gap + root);
    float p = 0;
    Turn turn{1, 1};
    for (int i = last - 1; i >= first; --i) {
        const float f = turn.sine * subdiagonal[i];
        const float b = turn.cosine * subdiagonal[i];
        const float length = std::copysign(std::hypot(f, g), std::abs(f) >= std::abs(g) ? f : g);
        turn = length != 0 ? Turn{g / length, f / length} : Turn{};
        subdiagonal[i + 1] = length;

        g = diagonal[i + 1] - p;
        const float r = (diagonal[i] - g) * turn.sine + 2 * b * turn.cosine;
        p = turn.sine * r;
        diagonal[i + 1] = g + p;
        g = turn.cosine * r - b;
        TurnColumns(vectors, i, i + 1, turn);
    }
    diagonal[first] -= p;
    subdiagonal[first] = g;
    subdiagonal[last] = 0;
}

} // namespace

void Matrix33::Bidiagonalize(Matrix33& A, Matrix33& L, Matrix33& R) {
    L = Householder(A.GetColumn(0), {1, 0, 0});
    A = L * A;
    R = Householder({0, A[0][1], A[0][2]}, {0, 1, 0});
    A = A * R;
    const Matrix33 last = Householder({0, A[1][1], A[2][1]}, {0, 1, 0});
    A = last * A;
    L = L * last;
    ClearOutsideBands(A);
}

void Matrix33::GolubKahanStep(Matrix33& A, Matrix33& L, Matrix33& R) {
    const Factors factors{A, L, R};
    ClearOutsideBands(A);
    const auto shifted = static_cast<float>(double{A[0][0]} * A[0][0] - WilkinsonShift(A));
    factors.TurnRight(0, 1, Turn::Clearing(shifted, A[0][0] * A[0][1]));

    // That turn put an entry outside the bands; three more chase it off the matrix.
    factors.TurnLeft(0, 1, Turn::Clearing(A[0][0], A[1][0]));
    factors.TurnRight(1, 2, Turn::Clearing(A[0][1], A[0][2]));
    factors.TurnLeft(1, 2, Turn::Clearing(A[1][1], A[2][1]));
    ClearOutsideBands(A);
}

void Matrix33::SingularValueDecomposition(Matrix33& L, Vector3& S, Matrix33& R) const {
    Matrix33 A = *this;
    Bidiagonalize(A, L, R);
    if (Diagonalize({A, L, R})) S = {A[0][0], A[1][1], A[2][2]};

    float* const values[] = {&S.x, &S.y, &S.z};
    for (int row = 0; row < 3; ++row) {
        if (*values[row] >= 0) continue;
        *values[row] = -*values[row];
        for (int column = 0; column < 3; ++column) R[row][column] = -R[row][column];
    }
}

void Matrix33::SingularValueComposition(const Matrix33& L, const Vector3& S, const Matrix33& R) {
    *this = L * (Matrix33(S.x, 0, 0, 0, S.y, 0, 0, 0, S.z) * R);
}

float Matrix33::SpectralNorm() const {
    Matrix33 P = Transpose() * *this;
    const float largest = *std::max_element(P.entries.begin(), P.entries.end());
    if (largest <= 0) return 0;
    for (float& entry : P.entries) entry /= largest;

    const auto minor = [&P](int i, int j) { return P[i][i] * P[j][j] - P[i][j] * P[j][i]; };
    const float characteristic[] = {-P.Determinant(), minor(0, 1) + minor(0, 2) + minor(1, 2),
                                    -(P[0][0] + P[1][1] + P[2][2])};
    return std::sqrt(largest * MaxCubicRoot(characteristic));
}

float Matrix33::MaxCubicRoot(const float c[3]) {
    const bool isTripleRoot = c[2] * c[2] - 3 * c[1] <= EPSILON;
    if (isTripleRoot) return -c[2] / 3;

    // From above every root, Newton's method descends to the largest. From anywhere else it may find another.
    double x = std::max({std::abs(c[0]), 1 + std::abs(c[1]), 1 + std::abs(c[2])});
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double value = c[0] + x * (c[1] + x * (c[2] + x));
        if (std::abs(value) <= EPSILON) break;
        x -= value / (c[1] + x * (2 * c[2] + 3 * x));
    }
    return static_cast<float>(x);
}

void Matrix33::Tridiagonal(float diagonal[3], float subdiagonal[3]) {
    const Matrix33 m = *this;
    for (int i = 0; i < 3; ++i) diagonal[i] = m[i][i];
    subdiagonal[0] = m[0][1];
    subdiagonal[1] = m[1][2];
    subdiagonal[2] = 0;
    *this = IDENTITY;
    if (std::abs(m[0][2]) < EPSILON) return;

    const float length = std::hypot(m[0][1], m[0][2]);
    const float b = m[0][1] / length;
    const float c = m[0][2] / length;
    const float q = 2 * b * m[1][2] + c * (m[2][2] - m[1][1]);
    diagonal[1] += c * q;
    diagonal[2] -= c * q;
    subdiagonal[0] = length;
    subdiagonal[1] -= b * q;
    *this = {1, 0, 0, 0, b, c, 0, c, -b};
}

bool Matrix33::QLAlgorithm(float diagonal[3], float subdiagonal[3]) {
    for (int first = 0; first < 3; ++first) {
        int steps = 0;
        for (int last; (last = EndOfBlock(diagonal, subdiagonal, first)) != first;) {
            QLStep(*this, diagonal, subdiagonal, first, last);
            if (++steps == kMaxQLSteps) return false;
        }
    }
    return true;
}

bool Matrix33::EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const {
    Matrix33 basis = *this;
    float subdiagonal[3];
    basis.Tridiagonal(values, subdiagonal);
    const bool settled = basis.QLAlgorithm(values, subdiagonal);

    for (int i = 0; i < 3; ++i) vectors[i] = basis.GetColumn(i);
    if (Dot(vectors[0], Cross(vectors[1], vectors[2])) < 0) vectors[2] = vectors[2] * -1;
    return settled;
}

} // namespace verdantia

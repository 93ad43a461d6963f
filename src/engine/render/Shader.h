#pragma once

#include <string>

namespace verdantia {

/// A GLSL ES program. Its vertex stage may read the attributes a_position, a_color, a_texCoord and a_texCoord2 and the
/// uniform u_transform; its samplers are u_texture and u_texture2.
class Shader {
public:
    /// Passes on v_color and v_texCoord.
    static const char* const kDefaultVertexSource;
    static constexpr const char* kSecondSampler = "u_texture2";

    /// Opens the display if that has not happened yet. A source that does not compile is logged.
    Shader(const std::string& vertexSource, const std::string& fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    bool isValid() const { return program_ != 0; }
    /// -1 for a name that the program does not use; setting that location does nothing.
    int uniformLocation(const std::string& name) const;
    void setUniform(int location, float value);
    void setUniform(int location, int value);
    void use() const;

private:
    unsigned program_ = 0;
};

} // namespace verdantia

#pragma once
// TextureRequest: an image file read and decoded off the main thread, by a "file://" address
// (PNG or JPEG by content, whatever the name). Every request is answered at the start of the
// frame after the one it was made in, always that one: the frame waits for its worker if it has
// not finished, so runs stay deterministic. The answer is a texture or an error text, handed to
// the completion callbacks. A disposed request never answers. Other addresses are refused, and
// so is anything but a regular file of at most 64 MiB holding a picture (a folder, a pipe, a
// device): the answer is an error, with a warning, in the next frame like any other.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class TextureRequest {
public:
    static std::shared_ptr<TextureRequest> Get(const std::string& url);
    ~TextureRequest();

    const std::string& url() const { return _url; }
    bool isDone() const { return _done; }
    // "" when it succeeded (or is not done).
    const std::string& error() const { return _error; }
    // Null until done, and when it failed.
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // Runs when the request is answered (at once when it already was, unless disposed).
    void OnCompleted(std::function<void(TextureRequest&)> callback);
    // Drops the request: no answer, no callbacks.
    void Dispose();
    bool disposed() const { return _disposed; }

    struct Work;

private:
    friend struct TextureRequests;
    TextureRequest() = default;
    void Answer();

    std::string _url;
    bool _done = false;
    bool _disposed = false;
    std::string _error;
    std::shared_ptr<Texture2D> _texture;
    std::vector<std::function<void(TextureRequest&)>> _callbacks;
    std::unique_ptr<Work> _work;
    long long _frame = 0;
};

}  // namespace engine

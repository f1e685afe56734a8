#pragma once

namespace print {

// Lets the heap keep the large buffers Qt's PDF writer takes for each page (it writes the system printers' jobs
// too). Called before a job begins; the first call sets it for the rest of the process.
void keepPageBuffers();

} // namespace print

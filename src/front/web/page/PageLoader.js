// Fetches what the game needs before its start (the wasm, compiled as it arrives, while the rest
// comes and the game's script loads; the packed tables and settings; the cut faces), all at
// once, counting their bytes for the loading bar; a file that stops coming for a while fails its
// load rather than hang it. The page's start uses it.
const kStallMs = 20000;

export class PageLoader {
  // `files`: the page's file list from its build ({name, bytes} for each).
  constructor(files, progress) {
    const { wasm, data } = files.game;
    this.total = [wasm, data, files.faces.body, files.faces.display].reduce((sum, part) => sum + part.bytes, 0);
    this.received = 0;
    this.progress = progress;
    this.compiled = this.fetchCounted(wasm).then((response) =>
      WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response) : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
    this.data = this.fetchCounted(data).then((response) => response.arrayBuffer());
    this.faces = Promise.all([files.faces.body, files.faces.display].map((part) => this.fetchCounted(part).then((r) => r.arrayBuffer())));
  }

  // Instantiates the game's compiled wasm, for emscripten's instantiateWasm.
  async instantiate(imports) {
    const module = await this.compiled;
    return { instance: await WebAssembly.instantiate(module, imports), module };
  }

  // The file's response, its body counted into the bar as it is read and failed when it stalls.
  async fetchCounted(part) {
    const controller = new AbortController();
    let counted = null;  // the counting stream's controller, once the body flows
    const stall = () => {
      if (counted) counted.error(new Error(`${part.name}: 网络没有回应`));
      controller.abort();
    };
    let timer = setTimeout(stall, kStallMs);
    let response;
    try {
      response = await fetch(part.name, { signal: controller.signal });
      if (!response.ok) throw new Error(`${part.name}: ${response.status}`);
    } catch (error) {
      clearTimeout(timer);
      throw controller.signal.aborted ? new Error(`${part.name}: 网络没有回应`) : error;
    }
    const counting = new TransformStream({
      start: (stream) => { counted = stream; },
      transform: (chunk, stream) => {
        clearTimeout(timer);
        timer = setTimeout(stall, kStallMs);
        this.received += chunk.length;
        this.progress(Math.min(1, this.received / this.total));
        stream.enqueue(chunk);
      },
      flush: () => clearTimeout(timer),
    });
    return new Response(response.body.pipeThrough(counting), { headers: { "Content-Type": response.headers.get("Content-Type") || "" } });
  }
}

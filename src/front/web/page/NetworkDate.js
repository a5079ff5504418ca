// The network date without a wait: the page asks the date server in the background (from its
// first bytes, again as the tab comes back, and after every read), each question given up after
// its timeout, and the game's read of the network date gets at once the last answer's date
// advanced by the page's steady clock since it came. No answer yet, an answer gone stale or a
// failed one read as no network date, as a silent server does after its wait. The game's HTTP
// layer (engine/web/Http.cpp) reads it as Module.networkDate; the page's start makes it.
const kStaleMs = 5 * 60 * 1000;

export class NetworkDate {
  constructor() {
    this.answers = new Map();  // address -> { status, date (ms) } or { error }, with `came`
    this.asking = new Map();   // address -> the question in flight
  }

  // Asks for the server's date unless a question to it is in flight; settled with the answer.
  ask(url, timeoutMs) {
    const address = new URL(url, location.href).href;
    if (this.asking.has(address)) return this.asking.get(address);
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    const asked = fetch(address, { method: "HEAD", cache: "no-store", signal: controller.signal })
      .then((response) => ({ status: response.status, date: Date.parse(response.headers.get("Date") || "") }),
            (error) => ({ error: controller.signal.aborted ? "the request timed out" : String(error && error.message || error) }))
      .then((answer) => {
        clearTimeout(timer);
        this.answers.set(address, { ...answer, came: performance.now() });
        this.asking.delete(address);
      });
    this.asking.set(address, asked);
    return asked;
  }

  // The game's GET of the date server: { status, headers, body } or { error }, at once.
  read(url, timeoutMs) {
    const address = new URL(url, location.href).href;
    const answer = this.answers.get(address);
    this.ask(address, timeoutMs);
    const age = answer ? performance.now() - answer.came : Infinity;
    if (age > kStaleMs) return { error: "the date server has not answered" };
    if (answer.error) return { error: answer.error };
    const headers = Number.isNaN(answer.date) ? "" : "date: " + new Date(answer.date + age).toUTCString() + "\n";
    return { status: answer.status, headers, body: "" };
  }

  // Asks every server read so far again, as the tab comes back after a while away.
  refresh(timeoutMs) {
    for (const address of this.answers.keys()) this.ask(address, timeoutMs);
  }
}

// The page's own message over the game, with its buttons: why the game could not load or start,
// and the save menu's questions and answers.
export class Notice {
  constructor(element) {
    this.element = element;
    this.text = element.querySelector("#notice-text");
    this.actions = element.querySelector("#notice-actions");
  }

  // `actions`: [label, what a click does] for each button.
  show(text, actions) {
    this.text.textContent = text;
    this.actions.replaceChildren();
    for (const [label, act] of actions) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = label;
      button.addEventListener("click", act);
      this.actions.append(button);
    }
    this.element.classList.add("shown");
  }

  hide() {
    this.element.classList.remove("shown");
  }
}

package org.velkor.cpp;

/** Why the game is not started, as one sentence for the player, with the exit status. */
final class LaunchException extends Exception {
    private static final long serialVersionUID = 1;

    /** The status of a refusal, as opposed to a wrong option. */
    static final int REFUSED = 1;

    final int status;

    private LaunchException(String sentence, int status) {
        super(sentence);
        this.status = status;
    }

    static LaunchException refusal(String sentence) {
        return new LaunchException(sentence, REFUSED);
    }

    static LaunchException misuse(String problem) {
        return new LaunchException(problem + "; see --help.", 2);
    }
}

package com.lumbrisk.jnitest;

// Static methods of each shape the game calls, with answers the tests script.
public final class Scripted {
    private Scripted() {}

    public static String answer = "YES";
    public static int voidCalls = 0;
    public static String lastInts = "";

    public static String text() {
        return answer;
    }

    public static String nothing() {
        return null;
    }

    public static String fails() {
        throw new IllegalStateException("scripted failure");
    }

    public static void plain() {
        voidCalls++;
    }

    public static void one(int a) {
        lastInts = Integer.toString(a);
    }

    public static void four(int left, int top, int width, int height) {
        lastInts = left + "," + top + "," + width + "," + height;
    }

    public static void breaks() {
        throw new RuntimeException("scripted void failure");
    }

    // An instance to stand in for the host activity.
    public static Scripted activity() {
        return new Scripted();
    }
}
